// Hears the finger that goes down on its rect, until that finger lifts. A finger that lands on a
// blocking graphic goes to the nearest handler around it. An object is held by one finger at a
// time.
#pragma once

#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"

namespace brumax {

class PointerHandler : public Component {
 public:
  // What becomes of a finger that moves on.
  enum class Drag {
    // It keeps the finger wherever it goes.
    Keep,
    // A scroll view around it takes the finger over.
    YieldToScroll,
    // It presses whichever other handler of this kind it slides onto.
    Slide,
  };

  virtual Drag DragRule() const { return Drag::Keep; }
  // One that doesn't accept a finger still stops it.
  virtual bool AcceptsPointer() const { return true; }

  virtual void OnPointerDown(const Pointer& /*pointer*/) {}
  virtual void OnDrag(const Pointer& /*pointer*/) {}
  // Also when the finger is taken over, or the handler is hidden meanwhile.
  virtual void OnPointerUp(const Pointer& /*pointer*/) {}
  // After `OnPointerUp`, if the finger lifted on the handler.
  virtual void OnClick(const Pointer& /*pointer*/) {}
};

// A handler whose behaviour is bound from outside.
class PointerEvents : public PointerHandler {
 public:
  Event<const Pointer&> onDown, onDrag, onUp;

  void OnPointerDown(const Pointer& pointer) override { onDown.Raise(pointer); }
  void OnDrag(const Pointer& pointer) override { onDrag.Raise(pointer); }
  void OnPointerUp(const Pointer& pointer) override { onUp.Raise(pointer); }
};

}  // namespace brumax
