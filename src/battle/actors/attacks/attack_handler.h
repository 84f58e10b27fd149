// Deals one burst of damage when its owner says so, usually from an animation event.
#pragma once

#include "battle/actors/health.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"

namespace brumax {

class AttackHandler : public Component {
 public:
  // Once for each attack that hit anything with health, with the last one hit.
  Event<IHealth&> OnAttackSuccessful;
  float damageMutiplier = 1;
  int damage = 10;
  // A critical bonus is at least 1, and less than this.
  int criticalDamage = 0;
  float criticalChance = 0;

  void SetUp(int newDamage, int newCriticalDamage, float newCriticalChance) {
    damage = newDamage;
    criticalDamage = newCriticalDamage;
    criticalChance = newCriticalChance;
  }
  virtual void DoDamage() {}
  // The bonus of one hit; mostly 0.
  int RandomCriticalDamage() const {
    return criticalChance >= Random::Value() ? Random::Range(1, criticalDamage) : 0;
  }
};

}  // namespace brumax
