/*
 * Keeps one press per finger that landed on a free handler, and turns pointer events into handler
 * calls. Route first ends the presses of hidden handlers, then feeds each event to Down, Move or
 * Up, and last looks at the mouse. HandOver moves a press to another handler, with an up for the
 * old and a down for the new. Handlers may run game code, so surveys are taken afresh where
 * needed.
 */
#include "engine/ui/pointer_router.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui.h"

namespace brumax {
namespace {

// Further than a tap does.
bool HasWandered(Vec2 from, Vec2 to) { return glm::distance(from, to) > 14 * Canvas::Scale(); }

// Every handler on the object hears it.
void Send(const PointerHandler* target, void (PointerHandler::*hook)(const Pointer&),
          const Pointer& pointer) {
  if (!target) return;
  target->gameObject.ForEachComponent<PointerHandler>([&](PointerHandler& handler) {
    if (handler.IsEnabled()) (handler.*hook)(pointer);
  });
}

}  // namespace

void PointerRouter::Route() {
  DropHiddenPresses();
  for (const Pointer& pointer : Input::PointerEvents()) {
    const auto press =
        std::ranges::find(presses, pointer.id, [](const Press& p) { return p.pointer.id; });
    if (press != presses.end()) {
      press->pointer = pointer;
      if (pointer.phase == Pointer::Phase::Move) {
        Move(*press);
        continue;
      }
      // Taken off the list before Up calls the handlers, so that the object no longer counts as
      // held.
      const Press ended = std::move(*press);
      presses.erase(press);
      Up(ended);
    }
    // Also reached after ending an older press with the same id. That one gets no click, as the
    // phase is not Up.
    if (pointer.phase == Pointer::Phase::Down) Down(pointer);
  }
  FollowMouse();
}

void PointerRouter::Down(const Pointer& pointer) {
  PointerHandler* handler = Ui::TakeSurvey().HandlerAt(pointer.position);
  Ui::StopEditingUnless(handler);
  if (handler && !handler->AcceptsPointer()) {
    // A disabled button in a list still lets the list be dragged by it.
    handler = handler->gameObject.GetComponentInParent<ScrollView>();
  }
  // A second finger on a held object gets no press, so its later moves and its lift are ignored.
  if (!handler || IsHeld(*handler)) return;
  presses.push_back({pointer, pointer.position, handler});
  Send(handler, &PointerHandler::OnPointerDown, pointer);
}

void PointerRouter::Move(Press& press) {
  using enum PointerHandler::Drag;
  if (!press.handler) return;
  const Vec2 position = press.pointer.position;
  if (press.handler->DragRule() == YieldToScroll) {
    auto* view = press.handler->gameObject.GetComponentInParent<ScrollView>();
    if (view && HasWandered(press.start, position)) {
      HandOver(press, *view);
    }
  } else if (press.handler->DragRule() == Slide) {
    PointerHandler* beneath = Ui::TakeSurvey().HandlerAt(position);
    // While the finger is still on the same handler, HandOver finds it held and does nothing.
    if (beneath && beneath->DragRule() == Slide) HandOver(press, *beneath);
  }
  // After a handover this goes to the new handler, in the same event as its down.
  Send(press.handler, &PointerHandler::OnDrag, press.pointer);
}

void PointerRouter::Up(const Press& press) {
  const Pointer& pointer = press.pointer;
  if (!press.handler) return;
  // A widget may shrink from under a finger that has stayed where it landed.
  const Vec2 at = HasWandered(press.start, pointer.position)
                      ? pointer.position
                      : RectOf(*press.handler).ScreenRect().Center();
  const Survey survey = Ui::TakeSurvey();
  // Decided before OnPointerUp is sent, since that may move or hide the widget.
  const bool clicked = pointer.phase == Pointer::Phase::Up && press.handler->AcceptsPointer() &&
                       (survey.HandlerAt(pointer.position) == press.handler ||
                        survey.HandlerAt(at) == press.handler);
  Send(press.handler, &PointerHandler::OnPointerUp, pointer);
  if (clicked) Send(press.handler, &PointerHandler::OnClick, pointer);
}

void PointerRouter::HandOver(Press& press, PointerHandler& next) {
  if (IsHeld(next)) return;
  Send(press.handler, &PointerHandler::OnPointerUp, press.pointer);
  press.handler = next;
  Send(&next, &PointerHandler::OnPointerDown, press.pointer);
}

void PointerRouter::DropHiddenPresses() {
  for (Press& press : presses) {
    if (press.handler && press.handler->IsActiveAndEnabled()) continue;
    // Cleared before the call and erased after the loop, because erasing during it would upset the
    // iteration.
    Send(std::exchange(press.handler, nullptr), &PointerHandler::OnPointerUp, press.pointer);
  }
  std::erase_if(presses, [](const Press& press) { return !press.handler; });
}

void PointerRouter::FollowMouse() {
  const auto position = Input::HoverPosition();
  hovered = position ? Ui::TakeSurvey().HandlerAt(*position) : nullptr;
  if (!hovered || Input::Scrolled() == 0) return;
  if (auto* view = hovered->gameObject.GetComponentInParent<ScrollView>()) {
    view->Push({Input::Scrolled(), -Input::Scrolled()});
  }
}

bool PointerRouter::IsHeld(const PointerHandler& handler) const {
  return std::ranges::any_of(presses,
                             [&](const Press& press) { return press.handler == &handler; });
}

}  // namespace brumax
