// Fills the co-op match with minions and a boss, on two timers. It acts on the master only, which
// so owns every enemy, and brings a dead one back before it creates another.
#pragma once

#include <typeindex>

#include "engine/core/template.h"

namespace brumax {

class MP_EnemyBase;

// A template, and the exact class of the enemy that it builds.
struct EnemyPrefab {
  Template recipe;
  std::type_index kind;
};

class MP_EnemySpawner : public Component {
 public:
  static Ref<MP_EnemySpawner> Instance() { return instance; }

  // No minion comes while this many enemies are in play.
  int maxEnemyInScene = 10;
  std::vector<EnemyPrefab> enemyPrefab;
  std::vector<Ref<Transform>> spawnPoints;
  float minionSpawnDelay = 3;
  // From the start, and from each boss's death.
  float bossSpawnDelay = 30;

  std::vector<Ref<MP_EnemyBase>> activeSpawnedEnemies, deadSpawnedEnemies;
  bool canSpawn = false;

  void StartSpawning() { canSpawn = true; }
  void StopSpawning() { canSpawn = false; }
  void SpawnEnemy();
  void SpawnBoss();
  template <typename T>
  void SpawnEnemyType() {
    SpawnOfKind(typeid(T));
  }
  GameObject* InstantiateEnemyInRoom(const std::string& enemyName);
  void EnemyDied(MP_EnemyBase& enemy);

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void OnFrame() override;
  void Timer(float maxTime, float& timer, void (MP_EnemySpawner::*OnReached)());
  void SpawnOfKind(std::type_index kind);
  Transform& GetRandomSpawnPoint() const;
  Template GetPrefabOfType(std::type_index type) const;

  static inline Ref<MP_EnemySpawner> instance;
  bool bossSpawned = false;
  float bossTimer = 0, minionTimer = 0;
};

}  // namespace brumax
