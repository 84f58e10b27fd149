/*
 * Announces that the local player has the match scene loaded by publishing the ready key in the
 * first frame; MP_GameMode creates the avatar once every player has it. The room name is set once,
 * while the ping is rewritten every frame.
 */
#include "multiplayer/match/mp_game_manager.h"

#include "battle/common/music_manager.h"
#include "engine/rooms/network.h"
#include "engine/ui/ui_text.h"
#include "multiplayer/net/player_network_util.h"
#include "multiplayer/net/protocol.h"

namespace brumax {

void MP_GameManager::Quit() { Network::Client().LeaveRoom(); }

void MP_GameManager::OnFirstFrame() {
  const Room* room = Network::Client().CurrentRoom();
  // Outside a room the label shows the prefix alone.
  roomNameDisplay->text = "Room Name: " + (room ? room->name : "");
  PlayerNetworkUtil::AddCustomPlayerProperty(PlayerNetworkUtil::GetPlayer(), properties::kReady,
                                             "Yes");
  StartRoutine(MusicManager::Instance()->BattleMusic(introMusic, battleMusic));
}

void MP_GameManager::OnFrame() {
  pingDisplay->text = fmt::format("Ping: {}", Network::Client().PingMs());
}

}  // namespace brumax
