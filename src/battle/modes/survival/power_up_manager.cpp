#include "battle/modes/survival/power_up_manager.h"

#include "battle/actors/player_controller.h"
#include "battle/hud/ui_manager.h"
#include "engine/core/number_text.h"
#include "engine/ui/ui_text.h"

namespace brumax {
namespace {

// Sums of fractions fall a hair short of their cap, or of a round percentage.
constexpr float kPrecision = 1e4f;

float Rounded(float value) { return std::round(value * kPrecision) / kPrecision; }

CharacterCombatController& Combat() {
  return PlayerController::Instance()->GetCharacterCombatController();
}

}  // namespace

void PowerUpManager::OnFirstFrame() {
  defaultDamage = Combat().Damage();
  defaulCriticalChance = Combat().CriticalChance();
  defaulspecialAttackIncPerAttack = Combat().SpecialAttackIncPerAttack();
}

void PowerUpManager::OnEnable() {
  for (int i = 0; i < displayedPowerUp; ++i) {
    powerUpPrefabs.at(randomListPicker.GetRandomIndex())->SetActive(true);
  }
}

void PowerUpManager::OnDisable() {
  for (const Ref<GameObject>& card : powerUpPrefabs) card->SetActive(false);
  randomListPicker.Reset(0);
}

void PowerUpManager::IncreaseDamage() {
  Combat().IncreaseDamage(damageUpgrade);
  UiManager::Instance()->buffDamageDisplay->text =
      "+" + NumberText(Rounded(Combat().Damage() - defaultDamage));
}

void PowerUpManager::IncreaseCriticalChance() {
  if (Rounded(Combat().CriticalChance()) >= MaxCriticalChance) return;
  Combat().IncreaseCriticalChance(criticalChanceUpgrade);
  const float gain = Combat().CriticalChance() - defaulCriticalChance;
  UiManager::Instance()->buffCriticalChanceDisplay->text =
      "+" + NumberText(Rounded(gain * 100)) + "%";
}

void PowerUpManager::IncreaseSpecialAttackPerAttack() {
  if (Rounded(Combat().SpecialAttackIncPerAttack()) >= MaxSpecialAttackIncPerAttack) return;
  Combat().IncreaseSpecialAttackPerAttack(specialAttackIncPerAttackUpgrade);
  const float gain = Combat().SpecialAttackIncPerAttack() - defaulspecialAttackIncPerAttack;
  UiManager::Instance()->buffspecialAttackChargeTimeDisplay->text =
      "-" + NumberText(Rounded(gain)) + " Sec";
}

}  // namespace brumax
