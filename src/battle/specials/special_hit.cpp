/*
 * Reads the monster's special damage afresh at each call, as a whole number.
 */
#include "battle/specials/special_hit.h"

#include "battle/actors/player_controller.h"

namespace brumax {

DamageInfo SpecialHit() {
  const auto& combat = PlayerController::Instance()->GetCharacterCombatController();
  return {int(combat.SpecialAttackDamage()), true, DamageType::Special};
}

}  // namespace brumax
