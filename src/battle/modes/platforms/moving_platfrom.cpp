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
  transform.SetPosition(Vec3(place, 0));
}

float MovingPlatfrom::Advance(float place, float low, float high) {
  if (place >= high) moveRight = false;
  if (place <= low) moveRight = true;
  return place + (moveRight ? moveSpeed : -moveSpeed) * Time::Delta();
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
  for (Transform* child : std::vector(transform.Children())) child->SetParent(nullptr);
}

}  // namespace brumax
