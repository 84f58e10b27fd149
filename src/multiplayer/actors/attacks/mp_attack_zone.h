// An avatar's melee blow: one circle, struck each time the zone is shown. Both clients shake, but
// only the owner's deals damage.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"

namespace brumax {

class MP_AttackZone : public Component {
 public:
  float damage = 0;
  Vec2 attackOffset;
  float attackRange = 1;
  LayerMask attackMask;
  bool friendlyAttack = false;

  void EnableAttack();
  // The bonus of one blow: 0 unless it is critical.
  int RandomCriticalDamage() const;
  void ToggleFriendlyAttack(bool state) { friendlyAttack = state; }

 private:
  void OnEnable() override;

  int criticalDamage = 0;
  float criticalChance = 0;
};

}  // namespace brumax
