// Base of the widgets that a player works, by finger or by focus. It keeps the state; how that
// looks is the theme's business.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace brumax {

class UiControl : public PointerHandler {
 public:
  bool interactable = true;

  // Counting the groups around it.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed; }
  bool IsHovered() const;
  bool HasFocus() const;

  // A click, or Enter while it has the focus.
  virtual void OnSubmit() {}
  // An arrow while it has the focus. True if it took the arrow, so that the focus stays.
  virtual bool OnNudge(Vec2 /*direction*/) { return false; }
  // Text was typed while it has the focus. True if it took this frame's keys.
  virtual bool OnTyped() { return false; }

  Drag DragRule() const override { return Drag::YieldToScroll; }
  bool AcceptsPointer() const override { return IsInteractable(); }
  void OnPointerDown(const Pointer&) override { pressed = true; }
  void OnPointerUp(const Pointer&) override { pressed = false; }
  void OnClick(const Pointer&) override { OnSubmit(); }

 private:
  bool pressed = false;
};

}  // namespace brumax
