// The bars and readouts of a fight: the player's health and special charge, the enemy last hit, the
// boss and the wave. It shows what it is told and asks nothing.
#pragma once

#include "battle/hud/zesty_fill_bar.h"

namespace brumax {

class UiText;

class SurvivalModeUI : public Component {
 public:
  Ref<UiText> healthText;
  Ref<ZestyFillBar> healthBar;
  Ref<UiImage> specialAttackButton, specialAttackBar;
  // The charge bar swings between the first two while the special is ready.
  Color specialAttackColor1, specialAttackColor2, specialAttackDefaultColor;
  Ref<GameObject> enemyHealthUI;
  Ref<UiText> enemyNameText;
  Ref<ZestyFillBar> enemyHealthBar;
  Ref<GameObject> bossHealthUI;
  Ref<UiText> bossNameText;
  Ref<ZestyFillBar> bossHealthBar;
  Ref<UiImage> bossSpecialAttackBar;
  Ref<UiText> levelText;
  Ref<UiImage> XPFill;
  Ref<UiText> waveDisplay;

  void OnCreate() override;

  void SetPlayerHealthBar(float currentValue, float maxValue);
  // Shows the enemy's panel for a second.
  void SetEnemyHealthBar(std::string enemyName, float normalisedHealth);
  void SetSpecialAttackBar(float normalisedValue);
  void ToggleSpecialAttackReady(bool status);
  void SetWaveText(const std::string& v);
  void SetBossHealthBar(float getNormalisedHealth);
  void SetBossSpecialAttackBar(float normalisedValue);
  void ShowBossUI(std::string bossName);
  void HideBossUI() { bossHealthUI->SetActive(false); }
  void SetWaveLevel(int level, float exp, float maxExp);

 private:
  Routine ShowEnemyHealthUI(std::string name, float healthPercentage);

  Tween specialFadeEffect, specialBarEffect;
};

}  // namespace brumax
