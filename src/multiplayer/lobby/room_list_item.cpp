/*
 * Keeps a copy of the room it is labelled with, so that a click asks the menu for that same room.
 */
#include "multiplayer/lobby/room_list_item.h"

#include "engine/ui/ui_text.h"
#include "multiplayer/lobby/mp_main_menu.h"

namespace brumax {

void RoomListItem::SetUp(const RoomInfo& roomInfo) {
  info = roomInfo;
  roomName->text = fmt::format("{} : {}/{}", info.name, info.playerCount, info.maxPlayers);
}

void RoomListItem::OnClick() { MP_MainMenu::Instance()->JoinRandomRoom(info); }

}  // namespace brumax
