// Turns attack input into requests, holds the monster's damage and charges its special attack.
#pragma once

#include "battle/actors/health.h"
#include "battle/actors/input_actions.h"
#include "engine/core/game_object.h"

namespace brumax {

class AreaAttack;

class CharacterCombatController : public Component {
 public:
  // Requests; the animation decides whether they are carried out.
  Event<> OnNormalAttack, OnSpecialAttack;
  // How full the meter is. It may pass 1.
  Event<float> OnSpecialAttackAmountChanged;
  Event<bool> OnSpecialAttackReady;
  std::function<bool()> IsGrounded;

  int criticalDamage = 0;
  float criticalChance = 0;
  // The length of the combo.
  int numberOfNormalAttack = 1;
  std::vector<Ref<AreaAttack>> normalDamageZones;
  // Activating it starts the special attack.
  Ref<GameObject> specialDamageZone;
  float specialAttakMaxValue = 20;
  float specialAttackIncPerSec = 0.5f;
  float specialAttackIncPerAttack = 1;

  float Damage() const { return damage; }
  // Twice the first damage; power-ups don't raise it.
  float SpecialAttackDamage() const { return specialAttackDamage; }
  int CriticalDamage() const { return criticalDamage; }
  float CriticalChance() const { return criticalChance; }
  Ref<GameObject> SpecialDamageZone() const { return specialDamageZone; }
  float SpecialAttackIncPerAttack() const { return specialAttackIncPerAttack; }
  bool SpecialAttackReady() const { return specialAttackReady; }
  bool IsAttacking() const { return isAttacking; }
  int CurrentNormalAttack() const { return currentNormalAttack; }
  void SetSpecialAttackReady(bool ready) { specialAttackReady = ready; }
  void SetIsAttacking(bool attacking) { isAttacking = attacking; }

  void Initialise(float firstDamage);
  void DoNormalDamage(int index);
  void SpecialDamage(bool status) { specialDamageZone->SetActive(status); }
  void FillSpecial() { specialAttackValue = specialAttakMaxValue; }
  // A blow landed: charges the meter.
  void NormalAttackSuccessFul(IHealth&) { specialAttackValue += specialAttackIncPerAttack; }
  // An attack began: advances the combo.
  void NormalAttackSuccessFul();
  void SpecialAttackSuccessFul();

  void IncreaseDamage(float amount);
  void IncreaseCriticalChance(float amount);
  void IncreaseSpecialAttackPerAttack(float amount) { specialAttackIncPerAttack += amount; }

  void OnCreate() override;
  void OnFrame() override;

 private:
  void SetUpZones();
  void Charge();

  float damage = 0, specialAttackDamage = 0, specialAttackValue = 0;
  bool specialAttackReady = false, isAttacking = false;
  int currentNormalAttack = 1;
  InputActions inputActions;
};

}  // namespace brumax
