/*
 * Small helpers for blows: finding the colliders in an area, hurting a target and shaking the
 * screen.
 */
#include "battle/actors/attacks/impact.h"

#include "battle/common/camera_shake.h"
#include "engine/physics/physics.h"

namespace brumax {

std::vector<Collider*> CollidersIn(const Collider& area, LayerMask mask, int maxHit) {
  // The query fills a buffer of fixed size, and the count it returns cuts off the unused rest. A
  // negative `maxHit` counts as 0.
  std::vector<Collider*> found(std::max(maxHit, 0));
  found.resize(Physics::OverlapCollider(area, mask, found));
  return found;
}

IHealth* Strike(const Collider& target, DamageInfo hit) {
  IHealth* health = target.gameObject.GetComponent<IHealth>();
  if (health) health->DealDamage(hit);
  return health;
}

void ShakeScreen(float intensity, float seconds) {
  if (const auto camera = CameraShake::Instance()) camera->ShakeCamera(intensity, seconds);
}

}  // namespace brumax
