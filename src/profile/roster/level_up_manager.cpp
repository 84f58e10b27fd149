/*
 * Reads the run's level from the plain preferences and redraws the label and bar after each
 * change.
 */
#include "profile/roster/level_up_manager.h"

#include "engine/core/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "profile/save/stored_keys.h"

namespace brumax {

void LevelUpManager::OnFirstFrame() {
  Level = Preferences::GetInt(keys::kLevel);
  Exp = Preferences::GetFloat(keys::kExp);
  MaxExp = Preferences::GetFloat(keys::kMaxExp, NextMax);
  UpdateUI();
}

void LevelUpManager::GetExp(float value) {
  LevelKeeper::GetExp(value);
  UpdateUI();
}

void LevelUpManager::NewLevel(float NextMaxEP) {
  LevelKeeper::NewLevel(NextMaxEP);
  UpdateUI();
}

void LevelUpManager::UpdateUI() {
  if (levelText) levelText->text = std::to_string(Level);
  // A MaxExp of 0 shows an empty bar instead of dividing by zero.
  if (XPFill) XPFill->fillAmount = MaxExp > 0 ? Clamp01(Exp / MaxExp) : 0;
}

void LevelUpManager::SaveLevelStats() const {
  Preferences::SetInt(keys::kLevel, Level);
  Preferences::SetFloat(keys::kExp, Exp);
  Preferences::SetFloat(keys::kMaxExp, MaxExp);
}

void LevelUpManager::ResetLevel() {
  // The SecureStore keeps its entries in Preferences, so the profile's gold, gems and level go
  // too.
  Preferences::DeleteAll();
  Scenes::Load(Scenes::ActiveIndex());
}

}  // namespace brumax
