// The networked objects of a match, from their entries in assets/data/online.json.
#pragma once

#include "engine/core/data_node.h"
#include "multiplayer/match/mp_enemy_spawner.h"

namespace brumax {

struct Figure;

// Each instance puts its on-screen controls in `readouts`.
Template AvatarTemplate(const DataNode& entry, GameObject& readouts, const Template& groundWave);
// Bramok's special. It strikes as a beam does.
Template GroundWaveTemplate(const DataNode& bramok, bool friendlyAttack);

EnemyPrefab MinionPrefab(const DataNode& entry);
// Each instance puts its bars in `readouts`.
EnemyPrefab BossPrefab(const DataNode& entry, GameObject& readouts);

// For `AIUtility::ShowDamagePop`.
Template DamageNumberTemplate();
inline constexpr Vec3 kDamageNumberScatter{1, 0.4f, 0};

// The circle that stands for the blow of an attack clip.
struct BlowCircle {
  Vec2 center;
  float radius;
};
BlowCircle CircleOfBlow(const Figure& figure, std::string_view clip);

}  // namespace brumax
