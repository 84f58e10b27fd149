/*
 * Lays cells out in rows and paints them into one picture. AddRow turns each cell's room into
 * pixels and opens another row when one is full; Draw adds up the rows to size the picture, then
 * has DrawCell paint each cell standing on its row's ground. Heights grow upwards, so Draw starts
 * at the top edge and works down, which puts the first row added at the top.
 */
#include "poses/sheet.h"

#include "engine/render/text/text_layout.h"

namespace brumax {
namespace {

constexpr float kGroundHeight = 30;
constexpr Color kSky = Color::Hex(0x7d4a70), kGround = Color::Hex(0x20142f);
constexpr Color kMarked = Color::Hex(0xffe14a), kAnchor = Color::Hex(0x4fff8a);

void DrawFrame(Painter& painter, const Rect& area, Color color) {
  const auto [min, max] = area;
  for (const Rect& side : {Rect{min, {max.x, min.y + 1}}, Rect{{min.x, max.y - 1}, max},
                           Rect{min, {min.x + 1, max.y}}, Rect{{max.x - 1, min.y}, max}}) {
    painter.DrawRect(nullptr, side, {}, {color});
  }
}

}  // namespace

float Sheet::Row::Height() const { return kGroundHeight + tallest + kGap; }

void Sheet::AddRow(std::vector<Cell> cells, float scale) {
  const Row empty{.pixelsPerUnit = scale * kPixelsPerUnit};
  rows.push_back(empty);
  for (Cell& cell : cells) {
    const float width = cell.room.Size().x * empty.pixelsPerUnit + kGap;
    // AddClip's fitting scale can bring a row to exactly kWidest; the spare pixel keeps a rounding
    // error from wrapping its last cell.
    if (rows.back().width + width > kWidest + 1) rows.push_back(empty);
    Row& row = rows.back();
    row.width += width;
    // Only the height above the root counts, since the ground strip has its own share in Height.
    row.tallest = std::max(row.tallest, cell.room.max.y * row.pixelsPerUnit);
    row.cells.push_back(std::move(cell));
  }
}

void Sheet::DrawCell(Painter& painter, const Cell& cell, Vec2 root, float pixelsPerUnit) {
  const Affine place = Affine::Of(root, 0, Vec2(pixelsPerUnit));
  cell.drawing->Draw(painter, cell.placed, place);
  for (const Rect& box : cell.boxes) DrawFrame(painter, place.Bounds(box), kMarked.WithAlpha(0.6f));
  if (cell.showAnchors) {
    for (const Rig::Anchor& anchor : cell.rig->anchors) {
      const Vec2 at = place * cell.rig->PositionOf(anchor, cell.placed);
      painter.DrawRect(nullptr, Rect::Around(at, {4, 4}), {}, {kAnchor});
    }
  }
  TextLayout caption;
  caption.Set(cell.caption, {.size = 16});
  // The caption goes under the middle of the room, not under the root, 18 pixels below the ground
  // line.
  const Vec2 below(root.x + cell.room.Center().x * pixelsPerUnit, root.y - kGroundHeight * 0.6f);
  caption.Draw(painter, {below, below}, {}, {.color = cell.marked ? kMarked : Color()});
}

Picture Sheet::Draw() const {
  Vec2 size;
  for (const Row& row : rows) size = {std::max(size.x, row.width), size.y + row.Height()};
  return Display::Capture(int(size.x), int(size.y), kSky, [&](Painter& painter) {
    float bottom = size.y;
    for (const Row& row : rows) {
      bottom -= row.Height();
      const float ground = bottom + kGroundHeight;
      painter.DrawRect(nullptr, {{0, bottom}, {size.x, ground}}, {}, {kGround});
      float left = kGap;
      for (const Cell& cell : row.cells) {
        // Shifts the root so that the room's left edge falls on `left`. With a room from -2 to 3
        // units, 10 pixels a unit and `left` at 10, the root is at 30 and the next cell starts at
        // 70.
        DrawCell(painter, cell, {left - cell.room.min.x * row.pixelsPerUnit, ground},
                 row.pixelsPerUnit);
        left += cell.room.Size().x * row.pixelsPerUnit + kGap;
      }
    }
  });
}

}  // namespace brumax
