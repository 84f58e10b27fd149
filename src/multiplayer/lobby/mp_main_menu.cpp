/*
 * Turns the lobby's buttons into room requests and the network's answers into rows and panels. A
 * request only asks: the switch from lobby to room waits for OnJoinedRoom, and the switch back for
 * OnLeftRoom. Room rows are reused from one list to the next, while player rows are built on
 * joining and then added or removed one by one.
 */
#include "multiplayer/lobby/mp_main_menu.h"

#include "engine/core/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/ui_text.h"
#include "multiplayer/net/player_network_util.h"
#include "multiplayer/net/protocol.h"
#include "profile/menus/scene_indexes.h"
#include "profile/save/stored_keys.h"

namespace brumax {
namespace {

// Reads the stored name again for each create or join, so a name changed since connecting is the
// one the room gets.
RoomClient& NamedClient() {
  Network::Client().SetNickname(Preferences::GetString(keys::kUserName, ""));
  return Network::Client();
}

void StartMatch(std::string_view scene) {
  // The room is closed and hidden before the scene loads, so that nobody can join a match that is
  // already starting.
  Network::Client().SetRoomFlags(/*isOpen=*/false, /*isVisible=*/false);
  Network::LoadLevel(scene);
}

// Hidden too, or it would share the frame with the row that replaces it.
void RemoveRow(GameObject& row) {
  row.SetActive(false);
  Destroy(row);
}

}  // namespace

void MP_MainMenu::CreateRoom() {
  NamedClient().CreateRoom(createInput->Text(), {.maxPlayers = roomMax});
}

void MP_MainMenu::JoinRoom() { NamedClient().JoinRoom(joinInput->Text()); }

void MP_MainMenu::JoinRandomRoom(const RoomInfo& roomInfo) {
  NamedClient().JoinRoom(roomInfo.name);
  roomListUI->SetActive(false);
}

// The rows there are are relabelled, so that a list costs new rows only where it grew.
void MP_MainMenu::UpdateRoomList(const std::vector<RoomInfo>& roomList) {
  // Counts the rows in use, and so is also the index of the next row to relabel; rooms skipped
  // below take up no row.
  size_t shown = 0;
  for (const RoomInfo& room : roomList) {
    if (!room.isOpen || !room.isVisible || room.removedFromList) continue;
    if (shown == roomListItems.size()) {
      roomListItems.push_back(roomListItemPrefab.Instantiate(roomListContent.Get()));
    }
    roomListItems[shown++]->SetUp(room);
  }
  // Rows beyond the last room shown are left over: with 5 rows and 3 rooms, rows 3 and 4 go and
  // the list shrinks to 3.
  for (size_t i = shown; i < roomListItems.size(); ++i) RemoveRow(roomListItems[i]->gameObject);
  roomListItems.resize(shown);
}

void MP_MainMenu::UpdatePlayerList() {
  for (const auto& row : characterSelectionUIs) RemoveRow(row->gameObject);
  characterSelectionUIs.clear();
  for (const PlayerRef& player : PlayerNetworkUtil::PlayerList()) AddPlayerRow(player);
}

void MP_MainMenu::AddPlayerRow(const PlayerRef& player) {
  auto& row = characterSelectionItemPrefab.Instantiate(characterSelectionContent.Get());
  row.SetUp(player);
  characterSelectionUIs.push_back(row);
  // The local player's row comes first on screen, though its place in the vector is still the
  // order of adding.
  if (player == PlayerNetworkUtil::GetPlayer()) row.transform.SetSiblingIndex(0);
}

void MP_MainMenu::OnPlayerLeftRoom(const PlayerRef& player) {
  const auto row = std::ranges::find(characterSelectionUIs, player,
                                     [](const auto& each) { return each->GetPlayer(); });
  if (row != characterSelectionUIs.end()) {
    RemoveRow((*row)->gameObject);
    characterSelectionUIs.erase(row);
  }
  // The master may have changed.
  for (const auto& each : characterSelectionUIs) each->ChangeCharacter();
}

void MP_MainMenu::LeaveRoom() { Network::Client().LeaveRoom(); }

void MP_MainMenu::ExitGame() {
  LeaveRoom();  // In case a join is still under way.
  Scenes::Load(int(SceneIndexes::MainMenu));
}

void MP_MainMenu::StartPVP() { StartMatch(kDuelScene); }

void MP_MainMenu::StartCOOP() { StartMatch(kCoopScene); }

void MP_MainMenu::OnFrame() {
  // Asked every frame, so the buttons appear when a second player comes or this client becomes
  // master, and go when that ends.
  const bool mayStart = Network::Client().IsMaster() && Network::Client().PlayerCount() > 1;
  pvpButton->SetActive(mayStart);
  coopButton->SetActive(mayStart);
}

void MP_MainMenu::OnJoinedRoom() {
  loobyUI->SetActive(false);
  roomUI->SetActive(true);
  roomNameText->text = "Room Name : " + Network::Client().CurrentRoom()->name;
  UpdatePlayerList();
}

// The player rows are left alone here, since the next OnJoinedRoom clears them and builds new
// ones.
void MP_MainMenu::OnLeftRoom() {
  loobyUI->SetActive(true);
  roomUI->SetActive(false);
  // What it last listed is out of date; a fresh list follows.
  UpdateRoomList({});
  roomListUI->SetActive(true);
}

}  // namespace brumax
