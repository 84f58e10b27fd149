/*
 * Walks the canvases' objects parent first and records a flat list, in which later nodes are drawn
 * over earlier ones. Clip, alpha and input blocking pass down by value, so a change reaches an
 * object's descendants but not its siblings. Pointer queries read the list backwards to meet the
 * topmost first.
 */
#include "engine/ui/survey.h"

#include <ranges>

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace brumax {
namespace {

Rect Intersection(const Rect& a, const Rect& b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

template <typename T>
T* Enabled(const GameObject& object) {
  T* component = object.GetComponent<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

}  // namespace

std::optional<Rect> Survey::Node::VisibleRect() const {
  if (!rect) return std::nullopt;
  Rect visible = Intersection(rect->ScreenRect(), clip);
  // Rects that don't meet give a negative size: 0 to 10 against 20 to 30 yields 20 to 10.
  if (visible.Size().x <= 0 || visible.Size().y <= 0) return std::nullopt;
  return visible;
}

Survey::Survey(std::span<Canvas* const> canvases) {
  for (Canvas* canvas : canvases) {
    canvas->LayOut();
    Visit(canvas->gameObject, {.clip = {{0, 0}, Screen::Size()}});
  }
}

void Survey::Visit(GameObject& object, Node node) {
  if (!object.IsActive() || object.IsBeingDestroyed()) return;
  node.object = &object;
  node.rect = object.GetComponent<UiRect>();
  // Its children are not visited, as drawing takes in the renderers below it. The fresh node
  // leaves out the graphic and handler copied from the parent.
  if (!node.rect)
    return nodes.push_back({.object = &object, .clip = node.clip, .alpha = node.alpha});

  if (const auto* group = Enabled<CanvasGroup>(object)) {
    // Nested groups multiply: 0.5 within 0.5 shows at 0.25.
    node.alpha *= group->alpha;
    node.blocksInput &= group->blocksInput;
  }
  node.graphic = Enabled<Graphic>(object);
  node.handler = Enabled<PointerHandler>(object);
  // Recorded before the clip narrows, so an object's own clip applies to its children and not to
  // itself.
  nodes.push_back(node);
  if (Enabled<UiClip>(object)) node.clip = Intersection(node.clip, node.rect->ScreenRect());
  for (Transform* child : object.transform.Children()) Visit(child->gameObject, node);
}

GameObject* Survey::HitAt(Vec2 point) const {
  for (const Node& node : nodes | std::views::reverse) {
    const bool stops = node.handler || (node.graphic && node.graphic->blocksPointer);
    if (!stops || !node.blocksInput || !node.clip.Contains(point)) continue;
    // A transform scaled to zero has no inverse, so the point could not be brought into local
    // space.
    const bool flattened = node.object->transform.ToWorld().Determinant() == 0;
    if (!flattened && node.rect->LocalRect().Contains(node.rect->ToLocal(point)))
      return node.object;
  }
  return nullptr;
}

PointerHandler* Survey::HandlerAt(Vec2 point) const {
  const GameObject* hit = HitAt(point);
  for (const Transform* at = hit ? &hit->transform : nullptr; at; at = at->Parent()) {
    if (auto* handler = Enabled<PointerHandler>(at->gameObject)) return handler;
  }
  return nullptr;
}

std::optional<Vec2> Survey::TapPoint(const Node& node) const {
  if (!node.handler || !node.handler->AcceptsPointer()) return std::nullopt;
  const auto visible = node.VisibleRect();
  // A hit on the control's own label still climbs to its handler, while anything covering it leads
  // elsewhere.
  if (!visible || HandlerAt(visible->Center()) != node.handler) return std::nullopt;
  return visible->Center();
}

}  // namespace brumax
