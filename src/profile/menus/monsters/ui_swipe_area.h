// Turns a drag across its rect into a direction.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace brumax {

class UISwipeArea : public PointerHandler {
 public:
  enum class SwipeDirection { Up, Down, Left, Right };

  Event<SwipeDirection> OnSwipe;
  // In screen pixels; a drag has to be longer.
  float swipeDistanceThreshold = 50;

  void OnPointerDown(const Pointer& pointer) override { touchStartPos = pointer.position; }
  void OnPointerUp(const Pointer& pointer) override;

 private:
  void CheckSwipe() const;

  Vec2 touchStartPos, touchEndPos;
};

}  // namespace brumax
