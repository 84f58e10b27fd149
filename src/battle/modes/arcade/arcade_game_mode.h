// The arcade ladder: stages of one-on-one boss rounds, from the stage chosen in the menu to the
// last. Each round's boss has to report its own defeat, as `RoundBoss` does.
#pragma once

#include <string>
#include <vector>

#include "battle/modes/game_mode_base.h"

namespace brumax {

class Boss;
class EnvironmentSwitcher;
class UiImage;
class UiText;

class ArcadeGameMode : public GameModeBase {
 public:
  struct Round {
    Ref<Boss> roundBoss;
  };
  struct Stage {
    std::string stageName;
    float goldReward = 0, gemReward = 0;
    // Of each of its bosses.
    float bossHealth = 0;
    std::vector<Round> rounds;
  };

  // Null in a scene of another mode.
  static Ref<ArcadeGameMode> GetArcadeGameMode() {
    return dynamic_cast<ArcadeGameMode*>(Instance().Get());
  }

  Ref<UiImage> playerImage, bossImage;
  Ref<UiText> playerNameDisplay, bossNameDisplay, nextRoundDisplay, goldDisplay, gemDisplay;
  Ref<GameObject> stageRewardUI, battleUI;
  Ref<UiText> stageDisplay;
  float startDelay = 0;
  std::vector<Stage> stages;
  // Round k of every stage is fought against the boss k.
  std::vector<Ref<Boss>> bosses;
  Ref<Transform> playerSpawnPosition, bossSpawnPosition;
  Ref<EnvironmentSwitcher> environmentSwitcher;
  // Both count from 0.
  int currentStage = 0, currentRound = 0;

  void StartArcade() { StartRoutine(PlayRound()); }
  void RemoveBoss(Boss& boss);

  void NextRound();
  // Gems come only with a stage's first clear.
  void GiveReward();
  void SaveStage();
  void ActivateBoss();
  void SetBattleUI();
  void SetStageBosses();

 private:
  void OnFirstFrame() override { StartRoutine(Begin()); }
  Routine Begin();
  Routine PlayRound();
  Routine EndStage();
  Stage& CurrentStage() { return stages.at(currentStage); }
  Boss& RoundsBoss() { return *CurrentStage().rounds.at(currentRound).roundBoss; }

  std::vector<Ref<Boss>> currentBoss;
};

}  // namespace brumax
