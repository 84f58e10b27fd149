// The duel. It ends at the first death, or when the opponent leaves.
#pragma once

#include "multiplayer/match/mp_game_mode.h"

namespace brumax {

class UiText;

class MP_PVPManager : public MP_GameMode {
 public:
  Ref<UiText> winnerDisplay;

  void PlayerKilled() override;
  void OnGameOver() override;
  void OnRestart() override;

 private:
  void OnPlayerLeftRoom(const PlayerRef&) override { EndGame(); }

  bool lost = false;
};

}  // namespace brumax
