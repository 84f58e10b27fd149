// A button, and a button that stays on or off.
#pragma once

#include "engine/ui/controls/ui_control.h"

namespace brumax {

class UiButton : public UiControl {
 public:
  // Escape and the gamepad's start press the topmost uncovered button that is a `Back` or a
  // `Pause`. The east button presses only a `Back`, minimising the window a `Pause`, and R or the
  // north button an `Extra`.
  enum class Shortcut { None, Back, Pause, Extra };

  Shortcut shortcut = Shortcut::None;
  Event<> onClick;
  // Just before `onClick`. For the theme, whose sound must outlast a clearing of that.
  Event<> onSubmitted;

  void OnSubmit() override {
    onSubmitted.Raise();
    onClick.Raise();
  }
};

class UiToggle : public UiControl {
 public:
  // Whoever changed it; and only when the player did.
  Event<bool> onValueChanged;
  Event<> onSubmitted;

  bool IsOn() const { return on; }
  void SetOn(bool value) {
    if (std::exchange(on, value) != value) onValueChanged.Raise(value);
  }

  void SetOnSilently(bool value) { on = value; }

  void OnSubmit() override {
    onSubmitted.Raise();
    SetOn(!on);
  }

 private:
  bool on = false;
};

}  // namespace brumax
