// What the three spawners of grunt waves share: their places, and the pace of their spawns.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/template.h"

namespace brumax {

class WaveSpawner : public Component {
 public:
  std::vector<Ref<Transform>> spawnPoints;

  // From 0.
  int CurrentWaveNumber() const { return currentWaveNumber; }

 protected:
  bool IsSpawnDue() const;
  // Any but the one nearest to the monster, unless that is the only one.
  const Transform& PointAwayFromPlayer() const;
  // From the pool. The next spawn is due `interval` seconds later.
  GameObject& Spawn(const Template& prefab, const Transform& point, float interval);

  int currentWaveNumber = 0;
  bool canSpawn = false;

 private:
  double nextSpawnTime = 0;
};

}  // namespace brumax
