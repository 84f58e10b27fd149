// Markers for the places where fighters appear, and the scene's registry of them.
#pragma once

#include <map>

#include "engine/core/game_object.h"

namespace brumax {

enum class SpawnType { MainCharacter, Enemy, Boss, Portal };

class SpawnPoint : public Component {
 public:
  SpawnType GetSpawnType() const { return spawnType; }
  Vec3 GetSpawnPosition() const { return transform.Position(); }

  SpawnType spawnType = SpawnType::MainCharacter;
};

// Collects the markers beneath it once, at creation: build it before whatever spawns at creation.
// Asking for a type that has no marker throws.
class SpawnPointManager : public Component {
 public:
  static Ref<SpawnPointManager> Instance() { return instance; }

  const std::vector<Ref<SpawnPoint>>& GetSpawnPoints(SpawnType spawnType) const;
  Ref<SpawnPoint> GetRandomSpawnPoint(SpawnType spawnType) const;
  // Ties go to the earlier marker. Null if every marker stands at the origin.
  Ref<SpawnPoint> GetFurthestSpawnPoint(Vec2 origin, SpawnType spawnType) const;
  Ref<SpawnPoint> GetClosestSpawnPoint(Vec2 origin, SpawnType spawnType) const;

 private:
  void OnCreate() override;

  static inline Ref<SpawnPointManager> instance;
  std::vector<Ref<SpawnPoint>> spawns;
  std::map<SpawnType, std::vector<Ref<SpawnPoint>>> generatedSpawnpoints;
};

}  // namespace brumax
