// Finds the room's players and their avatars, and reads and writes their properties and the room's.
// A write changes this client's copy at once. Every lookup answers null or nothing outside a room.
#pragma once

#include <optional>

#include "engine/rooms/views/network_view.h"

namespace brumax {

class PlayerNetworkUtil {
 public:
  static const std::vector<PlayerRef>& PlayerList();
  static PlayerRef GetPlayer();
  static PlayerRef GetPlayerByActorNumber(int actorNumber);
  static PlayerRef GetPlayerByUserID(const std::string& userID);
  static PlayerRef GetOtherPlayer();
  // An avatar is the first object that its player creates in a match scene.
  static NetworkView* GetAvatarView(const PlayerRef& player);
  static GameObject* GetPlayerCloneInScene(const PlayerRef& player);
  static void ChangeMasterClient(const PlayerRef& player);

  // For another player, the room takes only a key that the player lacks, and only while its table
  // has room to spare (kMaxGivenProperties): its owner's own keys always fit.
  static void AddCustomPlayerProperty(const PlayerRef& player, const std::string& key,
                                      const std::string& value);
  static std::optional<std::string> GetCustomPlayerProperty(const PlayerRef& player,
                                                            const std::string& key);
  static void RemoveCustomPlayerProperty(const PlayerRef& player, const std::string& key);
  static bool AllPlayerContainsKey(const std::string& key);
  // The player's "SelectedCharacter", as an index into a list of `kinds` entries.
  static int SelectedCharacter(const PlayerRef& player, size_t kinds);

  static void AddCustomRoomPropertyBeforeCreating(RoomOptions& options, const std::string& key,
                                                  const std::string& value);
  static void AddCustomCurrentRoomProperty(const std::string& key, const std::string& value);
  // From this client's copy only, and only while it has an avatar.
  static void RemoveCustomRoomProperty(const std::string& key);
  static std::optional<std::string> GetCustomRoomProperty(const std::string& key);
};

}  // namespace brumax
