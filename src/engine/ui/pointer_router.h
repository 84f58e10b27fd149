// Follows each finger from the widget that it went down on until it lifts.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/input/input.h"

namespace brumax {

class GameObject;
class PointerHandler;

class PointerRouter {
 public:
  // Delivers this frame's pointer events, and the wheel.
  void Route();
  const PointerHandler* Hovered() const { return hovered; }

 private:
  struct Press {
    Pointer pointer;
    Vec2 start;
    Ref<PointerHandler> handler;
  };

  void Down(const Pointer& pointer);
  void Move(Press& press);
  void Up(const Press& press);
  void HandOver(Press& press, PointerHandler& next);
  void DropHiddenPresses();
  void FollowMouse();
  bool IsHeld(const PointerHandler& handler) const;

  std::vector<Press> presses;
  Ref<PointerHandler> hovered;
};

}  // namespace brumax
