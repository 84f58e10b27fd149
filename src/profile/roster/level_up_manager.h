// The level and experience bar of a survival run. Loot feeds it. It is not the profile's level, and
// is lost with the scene unless `SaveLevelStats` is called.
#pragma once

#include "profile/roster/level_keeper.h"

namespace brumax {

class UiImage;

class LevelUpManager : public LevelKeeper {
 public:
  static Ref<LevelUpManager> Instance() { return instance; }

  Ref<UiText> levelText;
  Ref<UiImage> XPFill;

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

  void GetExp(float value) override;
  void NewLevel(float NextMaxEP) override;
  void UpdateUI();
  void SaveLevelStats() const;
  // For debugging: clears all preferences and reloads the scene.
  void ResetLevel();

 private:
  static inline Ref<LevelUpManager> instance;
};

}  // namespace brumax
