/*
 * Lays out a tree of rects in two passes. Fitters run from the leaves up, so each one sees
 * children that already have their fitted sizes; places are then handed down from the top, because
 * a child's anchors need its parent's final size. Each rect keeps the area it was last placed in.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace brumax {
namespace {

void FitSizes(UiRect& rect, bool includeInactive) {
  for (const Transform* child : rect.transform.Children()) {
    if (!includeInactive && !child->gameObject.IsActive()) continue;
    if (auto* inner = child->gameObject.GetComponent<UiRect>()) FitSizes(*inner, includeInactive);
  }
  if (auto* fitter = rect.gameObject.GetComponent<SizeFitter>()) fitter->Fit(rect);
}

void PlaceChildren(UiRect& rect, bool includeInactive) {
  const auto* layout = rect.gameObject.GetComponent<Layout>();
  if (layout) layout->Arrange(rect);
  for (const Transform* child : rect.transform.Children()) {
    if (!includeInactive && !child->gameObject.IsActive()) continue;
    // A child without a rect ends the descent, so rects below it are not placed from here.
    auto* inner = child->gameObject.GetComponent<UiRect>();
    if (!inner) continue;
    // A layout has already placed the children it arranges; anchoring them again would undo that.
    if (!layout || !Layout::Arranges(*inner)) inner->PlaceIn(rect.LocalRect());
    PlaceChildren(*inner, includeInactive);
  }
}

}  // namespace

Vec2 UiRect::LeastSize() const {
  return leastSize == Vec2(0) ? leastSize : leastSize * Canvas::Tallness();
}

void UiRect::PlaceIn(const Rect& newArea) {
  area = newArea;
  placed = true;
  const Vec2 low = area.min + anchorMin * area.Size(), high = area.min + anchorMax * area.Size();
  size = glm::max(high - low + sizeDelta, glm::max(LeastSize(), Vec2(0)));
  const Vec2 point = low + (high - low) * pivot;
  if (point == anchorPoint) return;
  // The offset must be read while `anchorPoint` is still the old one. With the point moving from
  // 100 to 150, a pivot at 110 keeps its offset of 10 and goes to 160.
  const Vec2 offset = AnchoredPosition();
  anchorPoint = point;
  SetAnchoredPosition(offset);
}

void UiRect::LayOut() {
  PlaceIn(area);
  LayOutContents(*this, true);
}

void UiRect::OnCreate() {
  // Added to a canvas that is already showing.
  if (placed || !transform.Parent()) return;
  auto* parent = transform.Parent()->gameObject.GetComponent<UiRect>();
  if (parent) LayOutContents(*parent, true);
}

void LayOutContents(UiRect& top, bool includeInactive) {
  FitSizes(top, includeInactive);
  PlaceChildren(top, includeInactive);
}

}  // namespace brumax
