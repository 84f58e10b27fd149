// Widgets that stand in for a key, button or stick, so that the game's actions need not know of
// them.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace brumax {

class OnScreenControl : public PointerHandler {
 public:
  // E.g. "<Gamepad>/leftStick".
  virtual const std::string& ControlPath() const = 0;
  virtual void SetControlPath(std::string path) = 0;

  void OnDisable() override { Input::Release(AsSource()); }

 protected:
  void SendValue(Vec2 value) { Input::Set(Control(ControlPath()), value, AsSource()); }

 private:
  Input::Source AsSource() const {
    return {Input::Source::Kind::OnScreen, reinterpret_cast<intptr_t>(this)};
  }
};

// Holds its control down while it is touched.
class OnScreenButton : public OnScreenControl {
 public:
  // Whether a thumb can roll onto it from another such button, as between left and right.
  bool takesSlides = false;

  const std::string& ControlPath() const override { return controlPath; }
  void SetControlPath(std::string path) override { controlPath = std::move(path); }

  Drag DragRule() const override { return takesSlides ? Drag::Slide : Drag::Keep; }
  void OnPointerDown(const Pointer&) override { SendValue({1, 0}); }
  void OnPointerUp(const Pointer&) override { SendValue({0, 0}); }

 private:
  std::string controlPath;
};

}  // namespace brumax
