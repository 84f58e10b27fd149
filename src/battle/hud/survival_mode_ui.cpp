/*
 * Writes the values it is given to the texts, bars and panels of the fight. The two pulses are
 * built in `OnCreate`, which must have run before `ToggleSpecialAttackReady` starts or pauses them
 * together. Bars take fractions of full; where a maximum is passed in, the fraction is worked out
 * here.
 */
#include "battle/hud/survival_mode_ui.h"

#include "engine/core/number_text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace brumax {
namespace {

constexpr float kPulseSeconds = 0.5f;
constexpr float kEnemyPanelSeconds = 1;

}  // namespace

void SurvivalModeUI::OnCreate() {
  specialFadeEffect =
      Zestor::ZestyAlpha(*specialAttackButton, 0, kPulseSeconds)->SetLoop(0, LoopType::Yoyo);
  specialBarEffect = Zestor::ZestyColour(*specialAttackBar, specialAttackColor2, kPulseSeconds)
                         ->SetLoop(0, LoopType::Yoyo);
}

void SurvivalModeUI::SetPlayerHealthBar(float currentValue, float maxValue) {
  healthText->text = NumberText(currentValue) + " / " + NumberText(maxValue);
  // 30 of 120 gives 0.25. `maxValue` must not be 0.
  healthBar->SetValue(currentValue / maxValue);
}

void SurvivalModeUI::SetEnemyHealthBar(std::string enemyName, float normalisedHealth) {
  StartRoutine(ShowEnemyHealthUI(std::move(enemyName), normalisedHealth));
}

Routine SurvivalModeUI::ShowEnemyHealthUI(std::string name, float healthPercentage) {
  enemyHealthUI->SetActive(true);
  enemyNameText->text = std::move(name);
  enemyHealthBar->SetValue(healthPercentage);
  co_await Seconds(kEnemyPanelSeconds);
  enemyHealthUI->SetActive(false);
}

void SurvivalModeUI::SetSpecialAttackBar(float normalisedValue) {
  specialAttackBar->fillAmount = normalisedValue;
}

void SurvivalModeUI::ToggleSpecialAttackReady(bool status) {
  // Set before the pulse starts, so that the swing to `specialAttackColor2` begins at
  // `specialAttackColor1`.
  specialAttackBar->color = status ? specialAttackColor1 : specialAttackDefaultColor;
  // A paused fade leaves the button as faint as it was at that moment, so full alpha is restored
  // here.
  if (!status) specialAttackButton->color.a = 1;
  for (const Tween& pulse : {specialFadeEffect, specialBarEffect}) {
    if (status) {
      // A pause from before the first start would otherwise hold the new run too.
      pulse->Start()->Resume();
    } else {
      pulse->Pause();
    }
  }
}

void SurvivalModeUI::SetWaveText(const std::string& v) { waveDisplay->text = "Wave " + v; }

void SurvivalModeUI::SetBossHealthBar(float getNormalisedHealth) {
  bossHealthBar->SetValue(getNormalisedHealth);
}

void SurvivalModeUI::SetBossSpecialAttackBar(float normalisedValue) {
  bossSpecialAttackBar->fillAmount = normalisedValue;
}

void SurvivalModeUI::ShowBossUI(std::string bossName) {
  bossHealthUI->SetActive(true);
  bossNameText->text = std::move(bossName);
  // Full until the first `SetBossHealthBar`, so the last boss's level doesn't show.
  bossHealthBar->SetValue(1);
}

void SurvivalModeUI::SetWaveLevel(int level, float exp, float maxExp) {
  levelText->text = std::to_string(level);
  // 25 of 100 fills a quarter; `maxExp` must not be 0 either.
  XPFill->fillAmount = exp / maxExp;
}

}  // namespace brumax
