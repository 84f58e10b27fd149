/*
 * Deals upgrade cards as the panel is enabled and applies the chosen upgrade to the player's
 * combat controller. The cards and their upgrades lie in two lists that share an index. The values
 * of the first frame are kept as a baseline, so the HUD shows the total gained in the battle and
 * not the last step.
 */
#include "battle/modes/survival/power_up_manager.h"

#include "battle/actors/player_controller.h"
#include "battle/hud/ui_manager.h"
#include "engine/core/number_text.h"
#include "engine/ui/ui_text.h"

namespace brumax {
namespace {

// Sums of fractions fall a hair short of their cap, or of a round percentage.
constexpr float kPrecision = 1e4f;

// Keeps four decimals: 0.29999 becomes 0.3, which then counts as having reached a cap of 0.3.
float Rounded(float value) { return std::round(value * kPrecision) / kPrecision; }

CharacterCombatController& Combat() {
  return PlayerController::Instance()->GetCharacterCombatController();
}

}  // namespace

void PowerUpManager::OnFirstFrame() {
  // This has to be read before the first upgrade, or that upgrade would be missing from the totals
  // shown.
  defaultDamage = Combat().Damage();
  defaulCriticalChance = Combat().CriticalChance();
  defaulspecialAttackIncPerAttack = Combat().SpecialAttackIncPerAttack();
}

bool PowerUpManager::CanRaise(Upgrade upgrade) const {
  switch (upgrade) {
    case Upgrade::Damage:
      return true;
    case Upgrade::CriticalChance:
      return Rounded(Combat().CriticalChance()) < MaxCriticalChance;
    case Upgrade::SpecialAttackPerAttack:
      return Rounded(Combat().SpecialAttackIncPerAttack()) < MaxSpecialAttackIncPerAttack;
  }
  return false;
}

void PowerUpManager::OnEnable() {
  std::vector<bool> fits;
  for (const Upgrade upgrade : powerUpUpgrades) fits.push_back(CanRaise(upgrade));
  // With nothing left to raise, any card will do: only a card closes the panel.
  if (std::ranges::none_of(fits, std::identity())) fits.assign(fits.size(), true);
  // Asked for 3 cards when only 2 fit, it deals 2, so the loop below doesn't wait for a third.
  const int dealt = std::min(displayedPowerUp, int(std::ranges::count(fits, true)));
  // Within two bags, every card has come out.
  for (int shown = 0, draw = 0; shown < dealt && draw < 2 * std::ssize(fits); ++draw) {
    const int card = randomListPicker.GetRandomIndex();
    GameObject& picked = *powerUpPrefabs.at(card);
    // An active card has already been dealt this time, as OnDisable hides them all; it uses up a
    // draw but doesn't count as shown.
    if (picked.IsActive() || !fits.at(card)) continue;
    picked.SetActive(true);
    ++shown;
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
  // A card at its cap can still be dealt when nothing else is left to raise, so the cap is checked
  // again here.
  if (!CanRaise(Upgrade::CriticalChance)) return;
  Combat().IncreaseCriticalChance(criticalChanceUpgrade);
  // A chance that went from 0.05 to 0.15 is shown as a gain of 10 percent.
  const float gain = Combat().CriticalChance() - defaulCriticalChance;
  UiManager::Instance()->buffCriticalChanceDisplay->text =
      "+" + NumberText(Rounded(gain * 100)) + "%";
}

void PowerUpManager::IncreaseSpecialAttackPerAttack() {
  if (!CanRaise(Upgrade::SpecialAttackPerAttack)) return;
  Combat().IncreaseSpecialAttackPerAttack(specialAttackIncPerAttackUpgrade);
  const float gain = Combat().SpecialAttackIncPerAttack() - defaulspecialAttackIncPerAttack;
  UiManager::Instance()->buffspecialAttackChargeTimeDisplay->text =
      "-" + NumberText(Rounded(gain)) + " Sec";
}

}  // namespace brumax
