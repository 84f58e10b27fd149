/*
 * Strikes everything in an area in one pass. `DoDamage` itself only shakes the screen and starts
 * the overlap check; the damage is dealt in `OnDetect`, which the checker calls through the event
 * joined in `OnCreate`.
 */
#include "battle/actors/attacks/area_attack.h"

#include "battle/actors/attacks/impact.h"
#include "toolkit/overlap/overlap_checker.h"

namespace brumax {
namespace {

constexpr float kShakeIntensity = 3, kShakeSeconds = 0.1f;

}  // namespace

void AreaAttack::OnCreate() {
  overlapChecker = gameObject.GetComponent<OverlapChecker>();
  overlapChecker->OnDetect.Add(this, &AreaAttack::OnDetect);
}

void AreaAttack::DoDamage() {
  ShakeScreen(kShakeIntensity, kShakeSeconds);
  overlapChecker->DetectOverlap();
}

void AreaAttack::OnDetect(int count, std::span<Collider* const> colliders) {
  const int base = int(damageMutiplier * float(damage));
  IHealth* lastHit = nullptr;
  for (const Collider* collider : colliders.first(count)) {
    if (auto* health = collider->gameObject.GetComponent<IHealth>()) {
      // Rolled anew for each target, so one blow can be critical for one and plain for another.
      const int bonus = RandomCriticalDamage();
      health->DealDamage({base + bonus, bonus > 0});
      lastHit = health;
    }
    if (auto* prop = collider->gameObject.GetComponent<IBreakable>()) prop->Break();
  }
  if (lastHit) OnAttackSuccessful.Raise(*lastHit);
}

}  // namespace brumax
