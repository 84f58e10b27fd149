// The plain records that the room server, its clients and the game share, and their size limits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/ext/vector_float2.hpp>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace brumax {

// Texts are measured in bytes of UTF-8.
inline constexpr size_t kMaxNameBytes = 64;
inline constexpr size_t kMaxPropertyBytes = 128;
inline constexpr size_t kMaxProperties = 16;
// Another player may add keys to a player's table, or anyone but the master to the room's, only
// while it holds fewer than this: its owner always has room for keys of its own.
inline constexpr size_t kMaxGivenProperties = 12;
inline constexpr size_t kMaxArguments = 8;
inline constexpr int kMaxRoomPlayers = 16;
inline constexpr int kMaxActorNumber = 1'000'000;

// A view's id is its owner's actor number times this, plus a serial from 1. The ids below it belong
// to the scene.
inline constexpr int kViewIdsPerPlayer = 1000;
constexpr int OwnerOfView(int viewId) { return viewId / kViewIdsPerPlayer; }

using Bytes = std::vector<uint8_t>;
using Properties = std::map<std::string, std::string>;

// One argument of a remote call, or one item of instantiation data.
using NetValue = std::variant<bool, int, float, glm::vec2>;
using NetValues = std::vector<NetValue>;

struct RoomOptions {
  bool isVisible = true;
  bool isOpen = true;
  int maxPlayers = kMaxRoomPlayers;
  // Whether a change of properties is also reported to the player who made it.
  bool broadcastPropsChangeToAll = true;
  Properties properties;
};

// One line of the lobby's room list.
struct RoomInfo {
  std::string name;
  int playerCount = 0;
  int maxPlayers = 0;
  bool isOpen = true;
  bool isVisible = true;
  bool removedFromList = false;
};

struct RoomPlayer {
  int actorNumber = 0;  // From 1, in the order of joining; never used twice in one room.
  std::string nickname;
  std::string userId;  // Given by the server for the length of the connection.
  Properties properties;
};

// TooOften: the client has entered too many rooms lately.
enum class JoinRefusal : uint8_t {
  NameTaken,
  NoSuchRoom,
  RoomFull,
  RoomClosed,
  AlreadyInRoom,
  TooOften
};

enum class DisconnectCause : uint8_t {
  Timeout,  // Zero, because that is what the transport reports for a peer that fell silent.
  Unreachable,
  ByClient,
  ServerStopped,
  ServerFull,
  WrongProtocol,
  BadMessage,
  Flooding,
};

const char* NameOf(DisconnectCause cause);

}  // namespace brumax
