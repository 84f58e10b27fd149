// The words before a match, typed out once both players are ready. Each client runs its own; its
// end shows the HUD and lets specials charge, and the master's starts the enemies.
#pragma once

#include "battle/hud/typewriter.h"
#include "engine/rooms/network.h"

namespace brumax {

class MP_Dialogue : public Networked<Typewriter> {
 public:
  static Ref<MP_Dialogue> Instance() { return instance; }

  Event<> OnDialogEnd;
  bool startBattle = false;
  // Shown until the dialogue, after it, and during it.
  Ref<GameObject> infoMessage, GameUI, DialogBox;
  std::vector<std::string> startSeq;
  // Unused.
  float CameraTrasitionTime = 0;

  void StartDialog();
  void SkipButton();
  void EndDialog();

 private:
  void OnCreate() override { instance = this; }
  void OnPlayerPropertiesUpdate(const PlayerRef&) override;
  Routine Speak();

  static inline Ref<MP_Dialogue> instance;
  bool isDialogueStarted = false;
};

}  // namespace brumax
