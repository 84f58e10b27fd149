/*
 * Turns the drag between press and release into one of four swipe directions, or none if it is too
 * short.
 */
#include "profile/menus/monsters/ui_swipe_area.h"

namespace brumax {

void UISwipeArea::OnPointerUp(const Pointer& pointer) {
  touchEndPos = pointer.position;
  CheckSwipe();
}

void UISwipeArea::CheckSwipe() const {
  const Vec2 drag = touchEndPos - touchStartPos;
  if (glm::length(drag) <= swipeDistanceThreshold) return;
  // The longer axis wins, and a tie goes to the vertical one: (30, 30) is up.
  if (std::abs(drag.x) > std::abs(drag.y)) {
    OnSwipe.Raise(drag.x > 0 ? SwipeDirection::Right : SwipeDirection::Left);
  } else {
    OnSwipe.Raise(drag.y > 0 ? SwipeDirection::Up : SwipeDirection::Down);
  }
}

}  // namespace brumax
