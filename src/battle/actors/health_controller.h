// The health of the player's monster and of every single-player enemy. It doesn't remember death:
// each further hit at 0 health raises `OnDie` again.
#pragma once

#include "battle/actors/health.h"
#include "engine/core/game_object.h"

namespace brumax {

class HealthController : public Component, public IHealth {
 public:
  Event<IHealth&> OnHealthChanged;
  // A hit that leaves health above 0.
  Event<DamageInfo> OnHit;
  // With the amount asked for, not the amount added.
  Event<int> OnHeal;
  Event<DamageInfo> OnDie;
  Event<DamageInfo> OnHitWhileInvulnerable;
  // Seconds after a survived hit in which others are ignored. Read once, at creation.
  float damageDelayDuration = 0;
  bool isInvulnerable = false;

  Transform& GetTransform() const override { return transform; }
  void DealDamage(DamageInfo info) override;
  // Works even while invulnerable or at 0 health.
  void RestoreHeal(int amount) override;
  int GetCurrentHealth() const override { return currentHealth; }
  int GetMaxHealth() const override { return maxHealth; }
  float GetNormalisedHealth() const override;
  bool IsInvulnerable() const override { return isInvulnerable; }
  void SetVulnerable(bool status) override { isInvulnerable = status; }

  // Both also fill it.
  void SetUp(int amount) { SetMaxHealth(amount); }
  void SetMaxHealth(int amount);
  bool HasDamageDelay() const { return damageDelayDuration > 0; }

  void OnCreate() override { damageDelay = damageDelayDuration; }
  // Deactivation ends the routine that would have closed the window.
  void OnDisable() override { canDealDamage = true; }

 private:
  void Change(int64_t amount);
  Routine DamageDelay();

  int currentHealth = 0, maxHealth = 0;
  float damageDelay = 0;
  // False while a damage-delay window is open.
  bool canDealDamage = true;
};

}  // namespace brumax
