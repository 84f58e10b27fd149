/*
 * Gives each player in the room a row with a name and an amount. Players already present get
 * theirs on the first frame, later ones as they enter; after that, departures and property updates
 * look up the row by its owner through RowOf, and do nothing if there is none.
 */
#include "multiplayer/lobby/player_hud.h"

#include "engine/ui/ui_text.h"
#include "multiplayer/net/player_network_util.h"
#include "multiplayer/net/protocol.h"

namespace brumax {
namespace {

constexpr const char* kMoneyPrefix = "$ : ";

}  // namespace

void PlayerInfoUI::SetPlayerInfo(const std::string& name, const PlayerRef& player) {
  UserNameInput->text = name;
  owner = player;
  // Written first because the update below changes nothing for a player without an amount, and the
  // row would keep the text it came with.
  progressInput->text = kMoneyPrefix;
  UpdatePlayerProgress();
}

void PlayerInfoUI::UpdatePlayerProgress() {
  const auto money = PlayerNetworkUtil::GetCustomPlayerProperty(owner, properties::kMoney);
  if (money) progressInput->text = kMoneyPrefix + *money;
}

void PlayerHud::AddPlayerInfoUI(const PlayerRef& newPlayer) {
  PlayerInfoUI& row = playerInfoUIPrefab.Instantiate(playerInfoHolder.Get());
  row.SetPlayerInfo(newPlayer->nickname, newPlayer);
  playerInfoUIs.push_back(row);
  // Moves the local player's row to the top on screen only; lookups go by owner, so the vector's
  // order does not matter.
  if (newPlayer == PlayerNetworkUtil::GetPlayer()) row.transform.SetSiblingIndex(0);
}

void PlayerHud::RemovePlayerInfoUI(const PlayerRef& player) {
  PlayerInfoUI* row = RowOf(player);
  if (!row) return;
  // Taken off the list before it is destroyed, so that no later lookup meets a dead row.
  std::erase(playerInfoUIs, row);
  Destroy(row->gameObject);
}

void PlayerHud::UpdatePlayerInfo(const PlayerRef& updatedPlayer) {
  if (PlayerInfoUI* row = RowOf(updatedPlayer)) row->UpdatePlayerProgress();
}

void PlayerHud::OnFirstFrame() {
  for (const PlayerRef& player : PlayerNetworkUtil::PlayerList()) AddPlayerInfoUI(player);
}

void PlayerHud::OnPlayerEnteredRoom(const PlayerRef& player) {
  Log::Info("Player Entered : {}", player->nickname);
  AddPlayerInfoUI(player);
}

void PlayerHud::OnPlayerLeftRoom(const PlayerRef& player) {
  Log::Info("Player Left : {}", player->nickname);
  RemovePlayerInfoUI(player);
}

void PlayerHud::OnPlayerPropertiesUpdate(const PlayerRef& player) {
  Log::Info("Player Properties Update : {}", player->nickname);
  UpdatePlayerInfo(player);
}

PlayerInfoUI* PlayerHud::RowOf(const PlayerRef& player) const {
  const auto row = std::ranges::find(playerInfoUIs, player, &PlayerInfoUI::GetPlayer);
  return row == playerInfoUIs.end() ? nullptr : row->Get();
}

}  // namespace brumax
