// The box in which a boss speaks before it fights. Closing it plays that boss's cutscene, which is
// what wakes the boss.
#pragma once

#include "battle/hud/typewriter.h"

namespace brumax {

class Timeline;
enum class BossType;

struct DialogData {
  std::vector<std::string> TextSequence;
};

class Dialog : public Typewriter {
 public:
  BossType boss{};
  // Shown when all lines are done.
  Ref<GameObject> RestartButton;
  // By `BossType`.
  std::vector<DialogData> bossDialogs;
  // The dragon has none.
  Ref<Timeline> hollowMechCutscene, marrowmawCutscene, mechaZorvathCutscene, ZorvathCutScene,
      BramokCutScene, VoidHydraCutScene;
  // Before the first line, also on a replay.
  Event<BossType> OnDialogStarted;

  void Activate(BossType getBossType);
  void ReadAgain();
  void CloseDialogBox();
  void SetBossType(BossType bossType) { boss = bossType; }
  void PlayDialog();
  void PlayCutscene();

  // The member that holds a boss's cutscene; null for the dragon.
  Ref<Timeline>* CutsceneOf(BossType bossType);

 private:
  Routine Speak();

  DialogData currentBossDialog;
};

}  // namespace brumax
