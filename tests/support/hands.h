// Keys and fingers for tests. Each is seen by the next frame.
#pragma once

#include "engine/input/input.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/ui_rect.h"

namespace brumax {

inline void HoldKey(const std::string& name, bool down = true) {
  Input::SetButton(Control("<Keyboard>/" + name), down, {});
}
inline void PressKey(const std::string& name) {
  HoldKey(name);
  HoldKey(name, false);
}

inline void FingerDown(Vec2 at, int id = 0) { Input::Report({id, Pointer::Phase::Down, at}); }
inline void FingerMove(Vec2 to, int id = 0) { Input::Report({id, Pointer::Phase::Move, to}); }
inline void FingerUp(Vec2 at, int id = 0) { Input::Report({id, Pointer::Phase::Up, at}); }
inline void TapAt(Vec2 point) {
  FingerDown(point);
  FingerUp(point);
}

// At once, by its object's name. False if it is hidden or disabled.
inline bool PressButton(std::string_view name) {
  GameObject* object = GameObject::Find(name);
  UiButton* button = object ? object->GetComponent<UiButton>() : nullptr;
  if (!button || !button->interactable) return false;
  button->OnSubmit();
  return true;
}

// On the screen.
inline Vec2 MiddleOf(const Component& widget) { return RectOf(widget).ScreenRect().Center(); }

}  // namespace brumax
