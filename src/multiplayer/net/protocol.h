// Everything that the two players of a match say to each other. What isn't listed here, or comes
// from a player who may not send it, is dropped.
#pragma once

#include "engine/rooms/network_rules.h"

namespace brumax {

// Remote calls. Each runs on every client, and on the sender's at once.
namespace calls {

// On an enemy's view.
inline constexpr const char* kTakeDamage = "NetworkTakeDamage";
inline constexpr const char* kStunBoss = "NetworkStunBoss";
inline constexpr const char* kRespawn = "RPC_Respawn";
// On an avatar's view.
inline constexpr const char* kReduceHealth = "NetWorkReduceHealth";
inline constexpr const char* kStartSlowMo = "StartSlowMo";
inline constexpr const char* kRevive = "NetworkRevive";
inline constexpr const char* kSetStamina = "SetStamina";
// On the match manager's view.
inline constexpr const char* kMinionKills = "UpdateMinionKillCounterText";
inline constexpr const char* kBossKills = "UpdateBossKillCounterText";
inline constexpr const char* kGameover = "Gameover";
inline constexpr const char* kRestart = "Restart";
inline constexpr const char* kQuit = "Quit";

}  // namespace calls

namespace properties {

// Of a player.
inline constexpr const char* kSelectedCharacter = "SelectedCharacter";
inline constexpr const char* kReady = "Ready";
inline constexpr const char* kMoney = "Money";
// Of the room.
inline constexpr const char* kEnvironments = "Environments";

}  // namespace properties

inline constexpr const char* kLobbyScene = "Lobby";
inline constexpr const char* kCoopScene = "CO-OP";
inline constexpr const char* kDuelScene = "1V1";

NetworkRules MatchRules();

// The three kinds of networked object. A player has one avatar, whatever its kind, and it is the
// player's first object in the scene.
inline constexpr int kAvatarSerial = 1;
SpawnRule AvatarSpawn(Template avatar);
// The master may have `most` of each kind of enemy at once.
SpawnRule EnemySpawn(Template enemy, int most);
// Its one value is the factor for its x scale. A wave outlives the special that made it by little.
inline constexpr int kMostSpecialEffects = 4;
SpawnRule SpecialEffectSpawn(Template effect);

// A property that picks one of `count` things. Whatever else a peer has put there counts as 0.
int IndexFromProperty(std::string_view text, size_t count);

}  // namespace brumax
