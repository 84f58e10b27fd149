// The game's physics layers and tags.
#pragma once

#include "engine/core/layer_mask.h"

namespace brumax::layers {

inline constexpr int kDefault = 0;
// Floors and platforms; tag them `tags::kGround` too.
inline constexpr int kGround = 3;
// The ends of the field, and doors.
inline constexpr int kWall = 4;
inline constexpr int kEnemy = 6;
inline constexpr int kPlayer = 7;
// Breakable props.
inline constexpr int kBrokenObjects = 8;
inline constexpr int kCollectables = 9;
inline constexpr int kGrenade = 10;
// Severed heads and the like, which meet only the scenery.
inline constexpr int kDebris = 11;
// Keeps enemies from walking off an edge. Nothing else meets it.
inline constexpr int kFence = 12;

inline constexpr LayerMask kScenery = LayerMask::Of({kGround, kWall});
// What the player's blows land on, and what the enemies' do.
inline constexpr LayerMask kPlayerTargets = LayerMask::Of({kEnemy, kBrokenObjects});
inline constexpr LayerMask kEnemyTargets = LayerMask::Of({kPlayer});

// Lets fighters walk through each other and through props. Every battle scene calls this as it is
// built, since bodies may meet before any `LayerManager` has had its first frame.
void SeparateFighters();

}  // namespace brumax::layers

namespace brumax::tags {

inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kEnemy = "Enemy";
inline constexpr const char* kGround = "Ground";
inline constexpr const char* kLoot = "Loot";
inline constexpr const char* kPortal = "Portal";
inline constexpr const char* kGoal = "Goal";

}  // namespace brumax::tags
