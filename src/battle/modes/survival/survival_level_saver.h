// Stores the survival level when the run ends, whichever way: in the monster's death, or by leaving
// the scene or the app.
#pragma once

#include "battle/actors/player_controller.h"
#include "profile/roster/level_up_manager.h"

namespace brumax {

class SurvivalLevelSaver : public Component {
  void OnFirstFrame() override {
    level = LevelUpManager::Instance();  // only from its first frame does it hold the stored level
    PlayerController::Instance()->GetHealthController().OnDie.Add(
        this, [this](DamageInfo) { level->SaveLevelStats(); });
  }
  void OnDisable() override {
    if (level) level->SaveLevelStats();
  }

  Ref<LevelUpManager> level;
};

}  // namespace brumax
