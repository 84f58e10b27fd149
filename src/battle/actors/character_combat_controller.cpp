/*
 * Turns input into attack requests and fills the special meter. The meter grows with time in
 * `Charge` and with the blows that the damage zones report; `SpecialAttackSuccessFul` empties it,
 * and charging begins again. The zones hold copies of the damage figures, so a change to these
 * must be followed by `SetUpZones`.
 */
#include "battle/actors/character_combat_controller.h"

#include "battle/actors/attacks/area_attack.h"

namespace brumax {

void CharacterCombatController::OnCreate() {
  inputActions.Enable();
  for (const Ref<AreaAttack>& zone : normalDamageZones) {
    zone->OnAttackSuccessful.Add(this, [this](IHealth& hit) { NormalAttackSuccessFul(hit); });
  }
}

void CharacterCombatController::OnFrame() {
  const auto input = inputActions.Gameplay();
  if (input.NormalAttack().Triggered() && IsGrounded()) OnNormalAttack.Raise();
  if (input.SpecialAttack().Triggered() && specialAttackReady && IsGrounded()) {
    OnSpecialAttack.Raise();
  }
  if (!specialAttackReady) Charge();
}

void CharacterCombatController::Charge() {
  specialAttackValue += specialAttackIncPerSec * Time::Delta();
  OnSpecialAttackAmountChanged.Raise(specialAttackValue / specialAttakMaxValue);
  // Landed blows and `FillSpecial` raise the value without a test of their own, so a meter they
  // fill becomes ready here, on the next frame that charges.
  if (specialAttackValue < specialAttakMaxValue) return;
  specialAttackReady = true;
  OnSpecialAttackReady.Raise(true);
}

void CharacterCombatController::Initialise(float firstDamage) {
  damage = firstDamage;
  specialAttackDamage = 2 * firstDamage;
  SetUpZones();
  OnSpecialAttackAmountChanged.Raise(0);
}

void CharacterCombatController::SetUpZones() {
  for (const Ref<AreaAttack>& zone : normalDamageZones) {
    zone->SetUp(int(damage), criticalDamage, criticalChance);
  }
}

void CharacterCombatController::DoNormalDamage(int index) {
  normalDamageZones.at(index)->DoDamage();
}

void CharacterCombatController::NormalAttackSuccessFul() {
  // Counts from 1 and wraps: 3 attacks give 1, 2, 3, 1. The `max` prevents a division by zero.
  currentNormalAttack = currentNormalAttack % std::max(numberOfNormalAttack, 1) + 1;
}

void CharacterCombatController::SpecialAttackSuccessFul() {
  specialAttackValue = 0;
  specialAttackReady = false;
  OnSpecialAttackReady.Raise(false);
}

void CharacterCombatController::IncreaseDamage(float amount) {
  damage += amount;
  SetUpZones();
}

void CharacterCombatController::IncreaseCriticalChance(float amount) {
  criticalChance += amount;
  SetUpZones();
}

}  // namespace brumax
