// What describes a kind of grunt or a boss, shared by all its instances.
#pragma once

#include <string>

namespace brumax {

struct Sprite;

struct BaseEnemySO {
  virtual ~BaseEnemySO() = default;
  const std::string& EnemyName() const { return enemyName; }

  std::string enemyName;
};

struct EnemyData : BaseEnemySO {
  enum class EnemyType { Melee, Ranged };
  enum class EnemyMovementType { Fast, Heavy };

  EnemyType enemyType = EnemyType::Melee;
  EnemyMovementType movementType = EnemyMovementType::Fast;
  // A skeleton's animation runs at double speed while it chases.
  bool isFast = false;
  // A hit makes it flinch.
  bool canStun = false;
  bool canBehead = false;
  // What it has where the mode doesn't say.
  float health = 0;
  int damage = 0;
  float moveSpeed = 0;
  // Seconds between attacks.
  float attackRate = 0;
};

enum class BossType { HollowMech, Marrowmaw, MechaZorvath, Zorvath, Bramok, VoidHydra, Dragon };

struct BossData : BaseEnemySO {
  const Sprite* GetBossImage() const { return bossImage; }
  BossType GetBossType() const { return boss; }

  const Sprite* bossImage = nullptr;
  BossType boss = BossType::HollowMech;
};

}  // namespace brumax
