// What the room service reports to the game.
#pragma once

#include <memory>

#include "engine/rooms/room_types.h"

namespace brumax {

// A client's copy of one player. It stays valid, though stale, after the player has left.
using PlayerRef = std::shared_ptr<RoomPlayer>;

class RoomListener {
 public:
  // The client is connected and in no room: after connecting, and again after leaving a room.
  virtual void OnConnectedToMaster() {}
  virtual void OnDisconnected(DisconnectCause) {}
  virtual void OnJoinedLobby() {}
  // Always the whole list.
  virtual void OnRoomListUpdate(const std::vector<RoomInfo>&) {}
  virtual void OnJoinedRoom() {}
  virtual void OnJoinRefused(JoinRefusal) {}
  virtual void OnLeftRoom() {}
  virtual void OnPlayerEnteredRoom(const PlayerRef&) {}
  virtual void OnPlayerLeftRoom(const PlayerRef&) {}
  virtual void OnPlayerPropertiesUpdate(const PlayerRef&) {}
  virtual void OnRoomPropertiesUpdate(const Properties& /*changed*/) {}

 protected:
  ~RoomListener() = default;
};

}  // namespace brumax
