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

RoomClient& NamedClient() {
  Network::Client().SetNickname(Preferences::GetString(keys::kUserName, ""));
  return Network::Client();
}

void StartMatch(std::string_view scene) {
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

void MP_MainMenu::UpdateRoomList(const std::vector<RoomInfo>& roomList) {
  for (Transform* row : roomListContent->Children()) RemoveRow(row->gameObject);
  roomListItems.clear();
  for (const RoomInfo& room : roomList) {
    if (!room.isOpen || !room.isVisible || room.removedFromList) continue;
    RoomListItem& row = roomListItemPrefab.Instantiate(roomListContent.Get());
    row.SetUp(room);
    roomListItems.push_back(row);
  }
}

void MP_MainMenu::UpdatePlayerList() {
  for (const auto& row : characterSelectionUIs) RemoveRow(row->gameObject);
  characterSelectionUIs.clear();
  for (const PlayerRef& player : PlayerNetworkUtil::PlayerList()) {
    auto& row = characterSelectionItemPrefab.Instantiate(characterSelectionContent.Get());
    row.SetUp(player);
    characterSelectionUIs.push_back(row);
    if (player == PlayerNetworkUtil::GetPlayer()) row.transform.SetSiblingIndex(0);
  }
}

void MP_MainMenu::LeaveRoom() { Network::Client().LeaveRoom(); }

void MP_MainMenu::ExitGame() {
  LeaveRoom();  // In case a join is still under way.
  Scenes::Load(int(SceneIndexes::MainMenu));
}

void MP_MainMenu::StartPVP() { StartMatch(kDuelScene); }

void MP_MainMenu::StartCOOP() { StartMatch(kCoopScene); }

void MP_MainMenu::OnFrame() {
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

void MP_MainMenu::OnLeftRoom() {
  loobyUI->SetActive(true);
  roomUI->SetActive(false);
  // What it last listed is out of date; a fresh list follows.
  UpdateRoomList({});
  roomListUI->SetActive(true);
}

}  // namespace brumax
