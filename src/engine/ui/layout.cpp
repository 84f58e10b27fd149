/*
 * Fit derives a rect's size from its children, and Arrange divides that rect into cells and hands
 * one to each child through PlaceIn. Both take their children from Items, so an inactive or
 * ignored child uses no room and leaves no gap. Positions are in the rect's local space, where y
 * grows upwards.
 */
#include "engine/ui/layout.h"

namespace brumax {

std::vector<UiRect*> Layout::Items() const {
  std::vector<UiRect*> items;
  items.reserve(transform.Children().size());
  for (const Transform* child : transform.Children()) {
    auto* rect = child->gameObject.GetComponent<UiRect>();
    if (rect && Arranges(*rect)) items.push_back(rect);
  }
  return items;
}

float StackLayout::FixedLength(const std::vector<UiRect*>& items) const {
  const int along = int(axis);
  float length = items.empty() ? 0 : spacing * float(items.size() - 1);
  // A stretching item counts as zero here, so what Arrange has left over is what those items
  // share.
  for (const UiRect* item : items) length += item->Stretches(along) ? 0 : item->FixedLength(along);
  return length;
}

void StackLayout::Fit(UiRect& rect) {
  const auto items = Items();
  if (fitContent) rect.sizeDelta[int(axis)] = FixedLength(items) + 2 * padding[int(axis)];
  // Across, it is never smaller than the least of what it holds.
  const int across = 1 - int(axis);
  rect.leastSize[across] = 0;
  for (const UiRect* item : items) {
    rect.leastSize[across] =
        std::max(rect.leastSize[across], item->leastSize[across] + 2 * padding[across]);
  }
}

void StackLayout::Arrange(const UiRect& rect) const {
  const int along = int(axis);
  const Rect room{rect.LocalRect().min + padding, rect.LocalRect().max - padding};
  const auto items = Items();
  const float spare = room.Size()[along] - FixedLength(items);
  const auto stretching = float(
      std::ranges::count_if(items, [&](const UiRect* item) { return item->Stretches(along); }));

  // With 60 to spare and a gather of 0.5, the items start 30 in. Stretching items use up the spare
  // room, so they start at 0.
  float start = stretching > 0 ? 0 : spare * gather;
  for (UiRect* item : items) {
    const float length =
        item->Stretches(along) ? std::max(spare, 0.f) / stretching : item->FixedLength(along);
    Rect cell = room;
    cell.min[along] = axis == Axis::Horizontal ? room.min.x + start : room.max.y - start - length;
    cell.max[along] = cell.min[along] + length;
    item->PlaceIn(cell);
    start += length + spacing;
  }
}

int GridLayout::ColumnsIn(const UiRect& rect) const {
  if (columns > 0) return columns;
  // N cells have only N - 1 gaps, hence the one extra spacing: a width of 320 with cells of 100
  // and gaps of 10 gives 330 / 110 = 3.
  return std::max(1, int((rect.Size().x - 2 * padding.x + spacing.x) / (cellSize.x + spacing.x)));
}

void GridLayout::Fit(UiRect& rect) {
  if (!fitContent) return;
  // Rounds up, so 7 items in 3 columns take 3 rows.
  const int across = ColumnsIn(rect), rows = (int(Items().size()) + across - 1) / across;
  rect.sizeDelta.y = float(rows) * (cellSize.y + spacing.y) - spacing.y + 2 * padding.y;
}

void GridLayout::Arrange(const UiRect& rect) const {
  const auto items = Items();
  const int across = ColumnsIn(rect), count = int(items.size());
  const Vec2 pitch = cellSize + spacing;
  const Vec2 first(rect.LocalRect().Center().x,
                   rect.LocalRect().max.y - padding.y - cellSize.y / 2);
  for (int i = 0; i < count; ++i) {
    const int row = i / across, inRow = std::min(across, count - row * across);
    // Counted in cells from the row's middle: two items in a last row sit at -0.5 and 0.5.
    const Vec2 place(float(i % across) - float(inRow - 1) / 2, -row);
    items[i]->PlaceIn(Rect::Around(first + place * pitch, cellSize));
  }
}

}  // namespace brumax
