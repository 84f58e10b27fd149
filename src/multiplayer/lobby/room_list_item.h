// One row of the lobby's room list.
#pragma once

#include "engine/core/game_object.h"
#include "engine/rooms/room_types.h"

namespace brumax {

class UiText;

class RoomListItem : public Component {
 public:
  Ref<UiText> roomName;
  RoomInfo info;

  void SetUp(const RoomInfo& roomInfo);
  void OnClick();
};

}  // namespace brumax
