// The lobby screen: lists, creates and joins rooms, shows a room's players, and lets its master
// start a match.
#pragma once

#include "engine/rooms/network.h"
#include "multiplayer/lobby/character_selection_ui.h"
#include "multiplayer/lobby/room_list_item.h"

namespace brumax {

class TextField;

class MP_MainMenu : public NetworkBehaviour {
 public:
  static Ref<MP_MainMenu> Instance() { return instance; }

  // Outside a room, inside one, and the list within the first.
  Ref<GameObject> loobyUI, roomUI, roomListUI;
  Ref<TextField> createInput, joinInput;
  Ref<Transform> roomListContent;
  TemplateOf<RoomListItem> roomListItemPrefab;
  int roomMax = 2;
  Ref<UiText> roomNameText;
  Ref<Transform> characterSelectionContent;
  TemplateOf<CharacterSelectionUI> characterSelectionItemPrefab;
  Ref<GameObject> pvpButton, coopButton;
  std::vector<Ref<CharacterSelectionUI>> characterSelectionUIs;
  std::vector<Ref<RoomListItem>> roomListItems;
  // Unused.
  Ref<UiText> winsDisplay;
  Ref<TextField> maxPlayerInput;

  void CreateRoom();
  void JoinRoom();
  // Joins this room from the list.
  void JoinRandomRoom(const RoomInfo& roomInfo);
  void UpdateRoomList(const std::vector<RoomInfo>& roomList);
  // Makes a row for each player of the room, afresh.
  void UpdatePlayerList();
  void LeaveRoom();
  void ExitGame();
  void StartPVP();
  void StartCOOP();

 private:
  void OnCreate() override { instance = this; }
  void OnFrame() override;
  void OnRoomListUpdate(const std::vector<RoomInfo>& rooms) override { UpdateRoomList(rooms); }
  void OnJoinedRoom() override;
  // The list, hidden by a join from it, has to be back for another try.
  void OnJoinRefused(JoinRefusal) override { roomListUI->SetActive(true); }
  void OnLeftRoom() override;
  // Only the row of the player who came or went changes, however often that happens.
  void OnPlayerEnteredRoom(const PlayerRef& player) override { AddPlayerRow(player); }
  void OnPlayerLeftRoom(const PlayerRef& player) override;
  void AddPlayerRow(const PlayerRef& player);

  static inline Ref<MP_MainMenu> instance;
};

}  // namespace brumax
