/*
 * Gathers reports into the current instance and answers questions about them until EndFrame clears
 * what belongs to a single frame. Held controls, the hover position and the last device outlive
 * the frame. NotifyActions has to run before EndFrame, or a press released within the frame would
 * go unnoticed by the actions.
 */
#include "engine/input/input.h"

#include "engine/core/log.h"
#include "engine/input/action.h"

namespace brumax {

Input::Input() : states(Control::Count()) { current = this; }
Input::~Input() { current = nullptr; }

void Input::Set(Control control, Vec2 value, Source source) {
  State& state = current->states[control.Index()];
  // Taking out the source's old value first leaves at most one entry for each source, and tells a
  // changed value from a new press: a stick that moves from 0.5 to 0.7 doesn't go down again.
  const bool wasHeld =
      std::erase_if(state.holders, [&](const auto& holder) { return holder.first == source; });
  if (value == Vec2(0)) return;
  state.holders.emplace_back(source, value);
  if (wasHeld) return;
  state.wentDown = true;
  if (source.kind != Source::Kind::OnScreen) current->lastDevice = control.Device();
}

void Input::SetButton(Control control, bool down, Source source) {
  static const Control kBackspace("<Keyboard>/backspace");
  if (down && control == kBackspace) Type("\b");
  Set(control, {down ? 1 : 0, 0}, source);
}

void Input::Release(Source source) {
  for (State& state : current->states) {
    std::erase_if(state.holders, [&](const auto& holder) { return holder.first == source; });
  }
}

void Input::Report(Pointer pointer) {
  current->pointers.push_back(pointer);
  if (pointer.phase != Pointer::Phase::Down) return;
  current->lastDevice = pointer.id == Pointer::kMouse ? InputDevice::Mouse : InputDevice::Touch;
}

Vec2 Input::Value(Control control) {
  const State& state = current->states[control.Index()];
  // A button that was pressed and released since the last frame has no holders left but still
  // reads as down.
  if (state.wentDown && !control.IsStick()) return {1, 0};
  Vec2 strongest;
  for (const auto& [source, value] : state.holders) {
    if (glm::length(value) > glm::length(strongest)) strongest = value;
  }
  return strongest;
}

bool Input::AnyWentDown() { return std::ranges::any_of(current->states, &State::wentDown); }

void Input::NotifyActions() {
  enabledActions.ForEach([](InputAction& action) { Guarded("Input", [&] { action.Notify(); }); });
}

void Input::EndFrame() {
  for (State& state : states) state.wentDown = false;
  pointers.clear();
  typed.clear();
  scrolled = 0;
}

}  // namespace brumax
