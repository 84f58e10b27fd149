/*
 * Applies damage and healing to a clamped health value and reports them through events. A hit
 * changes the health first, then raises `OnHealthChanged`, then either `OnDie` or `OnHit`, so
 * listeners already read the new value.
 */
#include "battle/actors/health_controller.h"

namespace brumax {

void HealthController::DealDamage(DamageInfo info) {
  if (!canDealDamage) return;
  if (isInvulnerable) return OnHitWhileInvulnerable.Raise(info);
  // Widened before the negation, since the lowest int has no positive counterpart.
  Change(-int64_t(info.damage));
  OnHealthChanged.Raise(*this);
  if (currentHealth < 1) return OnDie.Raise(info);
  OnHit.Raise(info);
  // The listeners above may have deactivated the object; then no window is opened.
  if (damageDelay > 0 && gameObject.IsActiveInHierarchy()) StartRoutine(DamageDelay());
}

void HealthController::RestoreHeal(int amount) {
  Change(amount);
  OnHeal.Raise(amount);
  OnHealthChanged.Raise(*this);
}

float HealthController::GetNormalisedHealth() const {
  return maxHealth == 0 ? 0 : float(currentHealth) / float(maxHealth);
}

void HealthController::SetMaxHealth(int amount) {
  currentHealth = maxHealth = amount;
  OnHealthChanged.Raise(*this);
}

void HealthController::Change(int64_t amount) {
  const int64_t sum = currentHealth + amount;
  currentHealth = sum < 0 ? 0 : int(std::min<int64_t>(sum, maxHealth));
}

Routine HealthController::DamageDelay() {
  canDealDamage = false;
  co_await Seconds(damageDelay);
  canDealDamage = true;
}

}  // namespace brumax
