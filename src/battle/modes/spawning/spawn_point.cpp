/*
 * Sorts the markers beneath the manager by type, and hands out one at random, the closest or the
 * furthest. Both distance searches share one loop. They differ in the comparison and in the
 * distance to beat at the start.
 */
#include "battle/modes/spawning/spawn_point.h"

#include <limits>
#include <stdexcept>

#include "engine/core/random.h"

namespace brumax {
namespace {

// The distance to beat tightens with each find: with std::less and markers at 7, 3 and 5, the
// first two are taken in turn and the last is refused.
template <typename Better>
Ref<SpawnPoint> Best(const std::vector<Ref<SpawnPoint>>& points, Vec2 origin, float bestDistance) {
  Ref<SpawnPoint> best;
  for (const Ref<SpawnPoint>& point : points) {
    const float distance = glm::distance(origin, point->transform.Position2D());
    if (!Better()(distance, bestDistance)) continue;
    best = point;
    bestDistance = distance;
  }
  return best;
}

}  // namespace

void SpawnPointManager::OnCreate() {
  instance = this;
  for (SpawnPoint* point : gameObject.GetComponentsInChildren<SpawnPoint>()) {
    spawns.emplace_back(point);
    generatedSpawnpoints[point->spawnType].emplace_back(point);
  }
}

const std::vector<Ref<SpawnPoint>>& SpawnPointManager::GetSpawnPoints(SpawnType spawnType) const {
  const auto found = generatedSpawnpoints.find(spawnType);
  // A list is made only when a marker goes into it, so one that is found has at least one entry to
  // pick from.
  if (found != generatedSpawnpoints.end()) return found->second;
  throw std::logic_error(fmt::format("The scene has no spawn point of type {}", int(spawnType)));
}

Ref<SpawnPoint> SpawnPointManager::GetRandomSpawnPoint(SpawnType spawnType) const {
  return Random::Pick(GetSpawnPoints(spawnType));
}

Ref<SpawnPoint> SpawnPointManager::GetFurthestSpawnPoint(Vec2 origin, SpawnType spawnType) const {
  return Best<std::greater<>>(GetSpawnPoints(spawnType), origin, 0);
}

Ref<SpawnPoint> SpawnPointManager::GetClosestSpawnPoint(Vec2 origin, SpawnType spawnType) const {
  return Best<std::less<>>(GetSpawnPoints(spawnType), origin, std::numeric_limits<float>::max());
}

}  // namespace brumax
