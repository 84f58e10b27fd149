/*
 * Paces spawns with a single due time and picks places away from the monster; derived classes
 * decide through canSpawn whether more may come.
 */
#include "battle/modes/arena/wave_spawner.h"

#include <algorithm>

#include "battle/actors/player_controller.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "toolkit/pool/object_pool_manager.h"

namespace brumax {

bool WaveSpawner::IsSpawnDue() const { return canSpawn && nextSpawnTime < Time::Now(); }

const Transform& WaveSpawner::PointAwayFromPlayer() const {
  if (spawnPoints.size() < 2) return *spawnPoints.at(0);
  const Vec3 player = PlayerController::Instance()->transform.Position();
  const auto away = [player](const Transform* point) {
    return glm::distance(point->Position(), player);
  };
  const auto nearest = std::ranges::min_element(spawnPoints, {}, away) - spawnPoints.begin();
  const int other = Random::Range(0, int(spawnPoints.size()) - 1);
  // Skips the nearest without drawing again. With 4 points and the nearest at 1, a draw of 0 stays
  // 0, while 1 and 2 become 2 and 3.
  return *spawnPoints[other < nearest ? other : other + 1];
}

GameObject& WaveSpawner::Spawn(const Template& prefab, const Transform& point, float interval) {
  // Counted from this spawn, so a late one pushes back those after it.
  nextSpawnTime = Time::Now() + interval;
  return ObjectPoolManager::SpawnObject(prefab, point.Position());
}

}  // namespace brumax
