/*
 * Applies damage down to zero and healing up to the maximum, and stores the new health and amount
 * before raising an event, so that listeners can read both.
 */
#include "multiplayer/actors/enemies/health_system.h"

#include <algorithm>

namespace brumax {

void HealthSystem::TakeDamage(float damageAmount, bool critical) {
  if (isInvulnerable || delay || currentHealth <= 0) return;
  amountSent = damageAmount;
  isCritical = critical;
  currentHealth = std::max(currentHealth - damageAmount, 0.f);
  (currentHealth > 0 ? OnHit : OnDie).Raise(*this);
}

void HealthSystem::RestoreHeal(float amount) {
  amountSent = amount;
  currentHealth = std::min(currentHealth + amount, maxHealth);
  OnHeal.Raise(*this);
}

}  // namespace brumax
