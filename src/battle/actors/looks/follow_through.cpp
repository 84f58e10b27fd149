/*
 * After the frame's movement, sets a picture's place or rotation from what its parent's body did.
 */
#include "battle/actors/looks/follow_through.h"

#include "engine/physics/rigid_body.h"

namespace brumax {
namespace {

// Faster than anything runs, and nearer than a move to another part of the field.
constexpr float kSlowestLeap = 20, kLongestLeap = 14;
constexpr float kCatchUpRate = 14, kCaughtUp = 0.01f;

}  // namespace

void Glide::OnLateFrame() {
  const Vec2 body = transform.Parent()->Position2D();
  // The first frame after enabling has no `lastX`, so it counts as no movement.
  const float moved = body.x - std::exchange(lastX, body.x).value_or(body.x);
  // At 60 frames a second, steps between about 0.33 and 14 units count as leaps.
  if (std::abs(moved) > kSlowestLeap * Time::Delta() && std::abs(moved) < kLongestLeap) {
    lag -= moved;
  }
  lag *= std::exp(-kCatchUpRate * Time::Delta());
  if (std::abs(lag) > kCaughtUp) return transform.SetPosition(body + Vec2(lag, -depth));
  transform.SetLocalPosition(Vec2(0, -depth));
}

void FaceFlight::OnLateFrame() {
  const Vec2 velocity = Ref(gameObject.GetComponentInParent<RigidBody>())->Velocity();
  // Without a direction the last rotation stays; `atan2` would give 0.
  if (velocity == Vec2()) return;
  transform.SetRotation(AboutZ(std::atan2(velocity.y, velocity.x) * kRadToDeg));
}

}  // namespace brumax
