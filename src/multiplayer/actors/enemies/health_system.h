// A networked enemy's health. Each client keeps its own, and applies the same changes to it.
#pragma once

#include "engine/core/event.h"

namespace brumax {

class HealthSystem {
 public:
  // A blow raises `OnHit`, or `OnDie` instead if it kills.
  Event<HealthSystem&> OnHit, OnHeal, OnDie;
  float currentHealth = 0, maxHealth = 0;
  // While either is set, damage is ignored.
  bool isInvulnerable = false, delay = false;
  // Of the last blow.
  bool isCritical = false;

  void TakeDamage(float damageAmount, bool critical);
  void RestoreHeal(float amount);
  // Also fills it.
  void SetMaxHealth(float value) { currentHealth = maxHealth = value; }
  float GetHealth() const { return currentHealth; }
  // Of the last blow or heal.
  float GetAmount() const { return amountSent; }
  float GetHealthPercent() const { return currentHealth / maxHealth; }

 private:
  float amountSent = 0;
};

}  // namespace brumax
