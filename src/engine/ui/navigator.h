// Works the widgets from keyboard and gamepad; see `FocusScope`.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace brumax {

class UiControl;

class Navigator {
 public:
  void Navigate();
  // Null while the player uses a finger or the mouse.
  const UiControl* Focused() const { return showing ? focused.Get() : nullptr; }

 private:
  Vec2 ReadStep();
  void Settle(const std::vector<UiControl*>& reachable);
  void Focus(UiControl& control);

  Ref<UiControl> focused;
  bool showing = false;
  Vec2 heldDirection;
  double nextRepeat = 0;
};

}  // namespace brumax
