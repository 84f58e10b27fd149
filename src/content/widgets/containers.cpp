/*
 * Provides the containers that menus are built from: overlays, boxes, rows, columns, grids,
 * scrolling lists and modal windows. Nearly all of them go through Box and AsWidget, which give an
 * object a UiRect that fills its parent; later calls in the chain then narrow that down. Lists add
 * a thumb that follows the view each frame, and modal windows are shown and hidden by switching
 * their root on and off.
 */
#include "content/widgets/motion.h"
#include "content/widgets/widgets.h"
#include "engine/ui/canvas.h"
#include "profile/menus/safe_area_filter.h"

namespace brumax {
namespace {

// Shows how much of a list there is, and where in it the view stands.
class ScrollThumb : public Component {
 public:
  Ref<ScrollView> view;
  int axis = 1;

  void OnLateFrame() override {
    const float room = RectOf(*view).Size()[axis], overflow = view->Overflow()[axis];
    // The thumb's share is the visible part of the whole: a view of 300 with 100 more out of sight
    // gives 0.75. When everything fits the share is 0 and the thumb shrinks to nothing.
    const float share = overflow > 0 ? room / (room + overflow) : 0;
    UiRect& rect = RectOf(*this);
    // Scaling by what the thumb leaves free keeps it on the track: with a share of 0.75, the
    // positions 0 and 1 put its start at 0 and 0.25.
    rect.anchorMin[axis] = view->NormalizedPosition()[axis] * (1 - share);
    rect.anchorMax[axis] = rect.anchorMin[axis] + share;
  }
};

Widget<StackLayout> Stack(GameObject& parent, StackLayout::Axis axis, float spacing) {
  const bool isRow = axis == StackLayout::Axis::Horizontal;
  const auto box = Box(parent, isRow ? "Row" : "Column");
  // The length along the axis starts at 0 and is left to fitContent. Across it, a row gets the
  // height of a touch target, while a column keeps the full width that Box gave it.
  const auto stack = (isRow ? box.Size(0, Theme::kTouch) : box.Height(0)).With<StackLayout>();
  stack->axis = axis;
  stack->spacing = spacing;
  stack->fitContent = true;
  return stack;
}

}  // namespace

// Returns the safe area and not the canvas, so whatever the caller adds stays inside it.
Widget<> Overlay(GameObject& parent, std::string name, int order) {
  GameObject& canvas = parent.AddChild(std::move(name));
  canvas.AddComponent<Canvas>(order);
  const auto safeArea = Box(canvas, "SafeArea");
  safeArea.With<SafeAreaFilter>();
  return safeArea;
}

Widget<> AsWidget(GameObject& object) {
  auto& rect = object.AddComponent<UiRect>();
  return Widget<>(rect, rect).Fill();
}

Widget<> Box(GameObject& parent, std::string name) {
  return AsWidget(parent.AddChild(std::move(name)));
}

Widget<FocusScope> Page(GameObject& parent, std::string name) {
  return Box(parent, std::move(name)).With<FocusScope>();
}

Widget<StackLayout> Row(GameObject& parent, float spacing) {
  return Stack(parent, StackLayout::Axis::Horizontal, spacing);
}

Widget<StackLayout> Column(GameObject& parent, float spacing) {
  return Stack(parent, StackLayout::Axis::Vertical, spacing);
}

Widget<GridLayout> Grid(GameObject& parent, Vec2 cellSize, int columns) {
  const auto grid = Box(parent, "Grid").Height(0).With<GridLayout>();
  grid->cellSize = cellSize;
  grid->spacing = Vec2(Theme::kGap);
  grid->columns = columns;
  grid->fitContent = true;
  return grid;
}

Widget<> Spacer(GameObject& parent) { return Box(parent, "Spacer"); }

Widget<ScrollView> ScrollList(GameObject& parent, StackLayout::Axis axis) {
  // The rim is wider than the thumb, so the items' padding leaves the thumb a strip of its own.
  constexpr float kRim = 14, kThumb = 6;
  const bool isRow = axis == StackLayout::Axis::Horizontal;
  const auto list = Box(parent, "List").With<UiClip>().With<ScrollView>();
  const auto items = isRow ? Row(list, 12).FillHeight().At(kLeft) : Column(list, 12).At(kTop);
  items->padding = Vec2(kRim);
  list->content = items.Frame();

  // The thumb belongs to the list and not to the items, so it does not scroll away with them. Only
  // its thickness is set below; the length stays 0 because ScrollThumb gives it through the
  // anchors.
  const auto thumb = Surface(list, "capsule", Theme::kSoftText.WithAlpha(0.6f)).Size(0, 0);
  (isRow ? thumb.Height(kThumb).At(kBottom) : thumb.Width(kThumb).At(kRight));
  const auto follower = thumb.With<ScrollThumb>();
  follower->view = list;
  // The number picks x or y in the thumb's vectors, so Horizontal has to be 0 and Vertical 1.
  follower->axis = int(axis);
  return list;
}

ModalWindow Modal(GameObject& parent, std::string name, std::string title, Vec2 size) {
  const auto root = Page(parent, std::move(name)).Floating().Hidden();
  // A starting scale of 1 keeps the cover at full size while it enters; if it grew, the screen's
  // edges would show uncovered.
  Cover(root).With<Entrance>()->fromScale = 1;
  const auto panel = Panel(root).Size(size.x, size.y).At(kCenter, {0, -14});
  panel.With<Entrance>()->sound = "sound/ui_open";
  const auto body = Box(panel, "Body").FillWidth(36).FillHeight(60, 32);
  // The ribbon leaves 150 units of the panel's width free, up to a limit of 480: a panel of 600
  // gets 450, one of 800 gets 480.
  const auto heading = Ribbon(panel, std::move(title))
                           .Width(std::min(size.x - 150, 480.f))
                           .CenteredAt(kTop, {0, -2});
  // Closing only deactivates the root, so the same window can be shown again with its contents in
  // place.
  const auto close = BackButton(panel).CenteredAt(kTopRight, {-20, -14}).OnClick(Hiding(root));
  return {root, panel, body, heading, close};
}

// Raises the panel's least height by the ratio of the least touch size to the normal one: at a
// ratio of 1.5, a panel 400 high gets at least 600. It reads the height as it is now, so a later
// change of size needs another call.
void GrowWithControls(const ModalWindow& window) {
  UiRect& panel = window.panel.Frame();
  panel.leastSize.y = panel.sizeDelta.y * Theme::kLeastTouch / Theme::kTouch;
}

// The returned function holds its own Ref, so it can be kept as a click handler after the code
// that made it has returned.
std::function<void()> Showing(Ref<GameObject> object) {
  return [object] { object->SetActive(true); };
}

std::function<void()> Hiding(Ref<GameObject> object) {
  return [object] { object->SetActive(false); };
}

}  // namespace brumax
