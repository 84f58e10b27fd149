/*
 * Each client works out its own result. `lost` has to be set before EndGame, because the game over
 * call runs at once on the sender and reads it there; the other client's flag stays false and it
 * shows the win.
 */
#include "multiplayer/match/mp_pvp_manager.h"

#include "engine/ui/ui_text.h"
#include "multiplayer/net/protocol.h"

namespace brumax {

void MP_PVPManager::PlayerKilled() {
  lost = true;
  EndGame();
}

void MP_PVPManager::OnGameOver() {
  winnerDisplay->text = lost ? "You Lost" : "You Won";
  DisplayInfo();
}

void MP_PVPManager::OnRestart() {
  MP_GameMode::OnRestart();
  Network::LoadLevel(kDuelScene);
}

}  // namespace brumax
