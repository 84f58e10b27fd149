// Every message between a client and the room server; docs/rooms.md tells how they are used.
// Where a message has a `sender`, the server fills it in, whatever the client wrote there.
#pragma once

#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>

#include "engine/rooms/room_types.h"

namespace brumax {

// From a client.

struct HelloMsg {
  std::string gameVersion;
};
struct CreateRoomMsg {
  std::string nickname;
  std::string name;
  RoomOptions options;
};
struct JoinRoomMsg {
  std::string nickname;
  std::string name;
};

// From the server.

struct WelcomeMsg {
  std::string userId;
};
struct RoomListMsg {
  std::vector<RoomInfo> rooms;
};
struct JoinedRoomMsg {
  std::string name;
  RoomOptions options;
  std::vector<RoomPlayer> players;
  int actor = 0;
  int master = 0;
  int epoch = 0;
};
struct JoinRefusedMsg {
  JoinRefusal reason = JoinRefusal::NoSuchRoom;
};
struct PlayerEnteredMsg {
  RoomPlayer player;
};
struct PlayerLeftMsg {
  int actor = 0;
  int master = 0;
};

// In both directions: a request, and the server's answer or report.

struct JoinLobbyMsg {};
struct LeaveRoomMsg {};
struct RoomFlagsMsg {
  bool isOpen = true;
  bool isVisible = true;
};
struct MasterMsg {
  int actor = 0;
};
struct PlayerPropertiesMsg {
  int sender = 0;
  int actor = 0;
  Properties properties;
};
struct RoomPropertiesMsg {
  Properties properties;
};
struct LoadSceneMsg {
  int epoch = 0;
  std::string name;
};
// The server's roll call before a scene load, and each client's answer to it.
struct RollCallMsg {};

// Relayed between the players. They belong to one scene: `epoch` counts the room's scene loads.

struct SceneMsg {
  int sender = 0;
  int epoch = 0;
};
struct CallMsg : SceneMsg {
  int view = 0;
  std::string name;
  NetValues arguments;
};
struct SpawnMsg : SceneMsg {
  int view = 0;
  std::string templateName;
  glm::vec3 position{0};
  glm::vec4 rotation{0, 0, 0, 1};  // A quaternion's x, y, z and w.
  int group = 0;
  NetValues data;
};
struct DespawnMsg : SceneMsg {
  int view = 0;
};
struct ViewState {
  int view = 0;
  Bytes data;
};
// The only message that may be lost.
struct StateMsg : SceneMsg {
  int timeMs = 0;  // On the sender's clock.
  std::vector<ViewState> views;
};

inline constexpr size_t kMaxViewStateBytes = 24;
inline constexpr size_t kMaxViewsPerState = 32;

// A message's place in this list is its first byte on the wire, so new ones go at the end.
using RoomMessage =
    std::variant<HelloMsg, CreateRoomMsg, JoinRoomMsg, WelcomeMsg, RoomListMsg, JoinedRoomMsg,
                 JoinRefusedMsg, PlayerEnteredMsg, PlayerLeftMsg, JoinLobbyMsg, LeaveRoomMsg,
                 RoomFlagsMsg, MasterMsg, PlayerPropertiesMsg, RoomPropertiesMsg, LoadSceneMsg,
                 RollCallMsg, CallMsg, SpawnMsg, DespawnMsg, StateMsg>;

}  // namespace brumax
