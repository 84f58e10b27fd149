/*
 * Moves the platform along one axis each frame, turning at either end, and carries the monster by
 * making it a child while it is in the trigger. Leaving the trigger or disabling the platform
 * undoes that.
 */
#include "battle/modes/platforms/moving_platfrom.h"

#include "battle/layers.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"

namespace brumax {

void MovingPlatfrom::OnFrame() {
  Vec2 place = transform.Position2D();
  if (movementDirection == MovementDirection::Sideways) {
    place.x = Advance(place.x, Backwardposition, Forwardposition);
  } else {
    place.y = Advance(place.y, DownPosition, UpPosition);
  }
  // Puts the platform at a depth of 0, whatever it was placed at.
  transform.SetPosition(Vec3(place, 0));
}

float MovingPlatfrom::Advance(float place, float low, float high) {
  // A platform that starts outside its range heads back towards it.
  if (place >= high) moveRight = false;
  if (place <= low) moveRight = true;
  const float next = place + (moveRight ? moveSpeed : -moveSpeed) * Time::Delta();
  // A long frame turns it at the end, as short ones would, rather than past it.
  if (moveRight && place < high && next > high) {
    moveRight = false;
    // The overshoot is reflected: with `high` at 10, a step to 10.4 gives 9.6. The bound keeps a
    // very long step from passing the other end.
    return std::max(2 * high - next, low);
  }
  if (!moveRight && place > low && next < low) {
    moveRight = true;
    return std::min(2 * low - next, high);
  }
  return next;
}

bool MovingPlatfrom::Carries(const Collider& other) const {
  return movePlayer && other.gameObject.tag == tags::kPlayer;
}

void MovingPlatfrom::OnTriggerEnter(Collider& other) {
  if (Carries(other)) other.transform.SetParent(&transform);
}

void MovingPlatfrom::OnTriggerExit(Collider& other) {
  // The next platform may have taken it over already.
  if (Carries(other) && other.transform.Parent() == &transform) other.transform.SetParent(nullptr);
}

void MovingPlatfrom::OnDisable() {
  if (!movePlayer) return;
  // Walks a copy, since letting a child go changes the list of children.
  for (Transform* child : std::vector(transform.Children())) child->SetParent(nullptr);
}

}  // namespace brumax
