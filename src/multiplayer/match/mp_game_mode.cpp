/*
 * Takes a match from its first frame to the lobby. OnCreate binds the three remote calls to their
 * handlers, OnFirstFrame installs what may be created over the network, and the first property
 * update that finds every player ready spawns the local avatar. The buttons don't act directly:
 * they send a call to all, so that game over, restart and quit run on both clients through the
 * same handlers.
 */
#include "multiplayer/match/mp_game_mode.h"

#include "engine/core/scenes.h"
#include "engine/ui/ui_image.h"
#include "multiplayer/actors/avatar/mp_player.h"
#include "multiplayer/actors/avatar/mp_stamina.h"
#include "multiplayer/match/mp_ui_manager.h"
#include "multiplayer/net/player_network_util.h"
#include "multiplayer/net/protocol.h"

namespace brumax {

void MP_GameMode::OnCreate() {
  instance = this;
  view = gameObject.GetComponent<NetworkView>();
  view->Answer(calls::kGameover, this, &MP_GameMode::OnGameOver);
  view->Answer(calls::kRestart, this, &MP_GameMode::OnRestart);
  view->Answer(calls::kQuit, this, &MP_GameMode::QuitGame);
}

void MP_GameMode::OnFirstFrame() {
  // Works on a copy, so that the avatars are added to the installed list while `networkTemplates`
  // stays as the scene set it.
  std::vector<SpawnRule> templates = networkTemplates;
  for (const Template& avatar : playerPrefabs) templates.push_back(AvatarSpawn(avatar));
  Network::Views().InstallTemplates(std::move(templates));
  SetPicture();
}

void MP_GameMode::SetPicture() {
  const auto show = [this](UiImage& picture, const PlayerRef& player) {
    // With no opponent in the room, the second picture keeps the sprite it has.
    if (!player) return;
    picture.sprite =
        playerImages.at(PlayerNetworkUtil::SelectedCharacter(player, playerImages.size()));
  };
  show(*MP_UiManager::Instance()->player1Picture, PlayerNetworkUtil::GetPlayer());
  show(*MP_UiManager::Instance()->player2Picture, PlayerNetworkUtil::GetOtherPlayer());
}

void MP_GameMode::OnPlayerPropertiesUpdate(const PlayerRef&) {
  // Runs for every property change of any player, so the test of `localPlayer` is what stops a
  // later change from creating a second avatar.
  if (!localPlayer && PlayerNetworkUtil::AllPlayerContainsKey(properties::kReady)) SpawnPlayer();
}

void MP_GameMode::SpawnPlayer() {
  const PlayerRef player = PlayerNetworkUtil::GetPlayer();
  const int kind = PlayerNetworkUtil::SelectedCharacter(player, playerPrefabs.size());
  localPlayer = Network::Views().Instantiate(playerPrefabs.at(kind).Name(), transform.Position());
  localPlayer->name = "NetworkPlayer - " + player->nickname;
  // `view` belongs to the scene and not to the avatar, so IsMine tells the two clients apart: its
  // owner takes spawn point 0 and the other player takes 1.
  localPlayer->transform.SetPosition(spawnpoints.at(view->IsMine() ? 0 : 1)->Position());
  localPlayer->GetComponent<MP_Player>()->ToggleFriendlyAttack(friendlyAttack);
  localPlayer->GetComponent<MP_Stamina>()->SetMaxStamina(maxStamina);
}

void MP_GameMode::DisplayInfo() {
  const RoomClient& client = Network::Client();
  gameoverUI->SetActive(true);
  // A restart needs both players, so the master loses the button once the other has left. The
  // other client gets the waiting text instead.
  restartButton->SetActive(client.IsMaster() && client.PlayerCount() == 2);
  waitingText->SetActive(!client.IsMaster());
}

void MP_GameMode::OnRestart() {
  // Each client takes back its own ready key. The reloaded scene publishes it again in its first
  // frame, and until both have done so no avatar appears.
  PlayerNetworkUtil::RemoveCustomPlayerProperty(PlayerNetworkUtil::GetPlayer(), properties::kReady);
}

void MP_GameMode::EndGame() { view->CallAll(calls::kGameover); }

void MP_GameMode::OnClickRestart() { view->CallAll(calls::kRestart); }

void MP_GameMode::QuitGameForAll() { view->CallAll(calls::kQuit); }

void MP_GameMode::OnLeftRoom() {
  if (localPlayer) Network::Views().Destroy(*localPlayer);
  Scenes::Load(kLobbyScene);
  Network::Client().JoinLobby();
}

void MP_GameMode::OnDisconnected(DisconnectCause cause) {
  Log::Info("<b>NetworkManager:</b> Disconnected via - {}", NameOf(cause));
}

}  // namespace brumax
