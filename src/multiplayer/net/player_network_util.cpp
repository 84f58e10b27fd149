/*
 * Answers questions about players from the current room's list, and keeps the local copy of
 * properties in step with what is sent. The player lookups all go through FirstPlayer and
 * PlayerList, so they share one way of handling a missing room. Avatars are found by a computed
 * view id and not by a search of the scene. The setters change the local table first and then tell
 * the room, as the publishing calls work from that table.
 */
#include "multiplayer/net/player_network_util.h"

#include "engine/rooms/network.h"
#include "multiplayer/net/protocol.h"

namespace brumax {
namespace {

// Gives the first match in list order, or null if there is none. Outside a room the list is empty,
// so the result is null there too.
PlayerRef FirstPlayer(const std::function<bool(const PlayerRef&)>& matches) {
  const auto& players = PlayerNetworkUtil::PlayerList();
  const auto found = std::ranges::find_if(players, matches);
  return found == players.end() ? nullptr : *found;
}

}  // namespace

const std::vector<PlayerRef>& PlayerNetworkUtil::PlayerList() {
  // The function returns a reference, so the empty list has to outlive the call.
  static const std::vector<PlayerRef> nobody;
  const Room* room = Network::Client().CurrentRoom();
  return room ? room->players : nobody;
}

PlayerRef PlayerNetworkUtil::GetPlayer() { return Network::Client().LocalPlayer(); }

PlayerRef PlayerNetworkUtil::GetPlayerByActorNumber(int actorNumber) {
  return FirstPlayer([&](const PlayerRef& player) { return player->actorNumber == actorNumber; });
}

PlayerRef PlayerNetworkUtil::GetPlayerByUserID(const std::string& userID) {
  return FirstPlayer([&](const PlayerRef& player) { return player->userId == userID; });
}

PlayerRef PlayerNetworkUtil::GetOtherPlayer() {
  // In a match of two this is the opponent. It is null while the local player is alone.
  return FirstPlayer([](const PlayerRef& player) { return player != GetPlayer(); });
}

NetworkView* PlayerNetworkUtil::GetAvatarView(const PlayerRef& player) {
  if (!player || player->actorNumber == 0) return nullptr;
  // Each player has a block of `kViewIdsPerPlayer` ids, and the avatar has the first serial in it.
  // For actor number 2 the id is 2 * kViewIdsPerPlayer + 1.
  return Network::Views().Find(player->actorNumber * kViewIdsPerPlayer + kAvatarSerial);
}

GameObject* PlayerNetworkUtil::GetPlayerCloneInScene(const PlayerRef& player) {
  NetworkView* view = GetAvatarView(player);
  return view ? &view->gameObject : nullptr;
}

void PlayerNetworkUtil::ChangeMasterClient(const PlayerRef& player) {
  if (player) Network::Client().SetMaster(*player);
}

void PlayerNetworkUtil::AddCustomPlayerProperty(const PlayerRef& player, const std::string& key,
                                                const std::string& value) {
  // `player` must not be null here, unlike in the getter and in the removal.
  player->properties[key] = value;
  // Only the key itself, since the room takes nothing else from a table that isn't ours.
  if (player == GetPlayer()) {
    Network::Client().PublishProperties(*player);
  } else {
    Network::Client().OfferProperties(*player, {{key, value}});
  }
}

std::optional<std::string> PlayerNetworkUtil::GetCustomPlayerProperty(const PlayerRef& player,
                                                                      const std::string& key) {
  if (!player || !player->properties.contains(key)) return std::nullopt;
  return player->properties.at(key);
}

void PlayerNetworkUtil::RemoveCustomPlayerProperty(const PlayerRef& player,
                                                   const std::string& key) {
  // Publishes only if the key was there, so a second removal sends nothing.
  if (player && player->properties.erase(key) > 0) Network::Client().PublishProperties(*player);
}

bool PlayerNetworkUtil::AllPlayerContainsKey(const std::string& key) {
  // Looks for a player who lacks the key and is true if none is found. One player without it is
  // enough for false, and an empty list gives true.
  return !FirstPlayer([&](const PlayerRef& player) { return !player->properties.contains(key); });
}

int PlayerNetworkUtil::SelectedCharacter(const PlayerRef& player, size_t kinds) {
  const auto pick = GetCustomPlayerProperty(player, properties::kSelectedCharacter);
  // The pick comes from the player's own table, so it is bounded here. Callers can then index a
  // non-empty list of `kinds` entries with it.
  return IndexFromProperty(pick.value_or(""), kinds);
}

void PlayerNetworkUtil::AddCustomRoomPropertyBeforeCreating(RoomOptions& options,
                                                            const std::string& key,
                                                            const std::string& value) {
  // An existing key keeps its value, since emplace doesn't overwrite. AddCustomCurrentRoomProperty
  // below does replace it.
  options.properties.emplace(key, value);
}

void PlayerNetworkUtil::AddCustomCurrentRoomProperty(const std::string& key,
                                                     const std::string& value) {
  Room* room = Network::Client().CurrentRoom();
  if (!room) return;
  room->options.properties[key] = value;
  Network::Client().PublishRoomProperties();
}

void PlayerNetworkUtil::RemoveCustomRoomProperty(const std::string& key) {
  const NetworkView* avatar = GetAvatarView(GetPlayer());
  if (!avatar || !avatar->IsMine()) return;
  if (Network::Client().CurrentRoom()->options.properties.erase(key) > 0) {
    Log::Info("Removing {}", key);
  }
}

std::optional<std::string> PlayerNetworkUtil::GetCustomRoomProperty(const std::string& key) {
  const Room* room = Network::Client().CurrentRoom();
  // Nothing comes back both without a room and without the key, so a caller can't tell the two
  // apart.
  if (!room || !room->options.properties.contains(key)) return std::nullopt;
  Log::Info("Getting Room Property: {}", key);
  return room->options.properties.at(key);
}

}  // namespace brumax
