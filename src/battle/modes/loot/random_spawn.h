// Keeps making random items where it stands, until `stopSpawning` is set.
#pragma once

#include "engine/core/template.h"

namespace brumax {

class RandomSpawn : public Component {
 public:
  RandomSpawn() { Expose("SpawnObject", &RandomSpawn::SpawnObject); }

  // Made with each item. All but the last have to remove themselves.
  Template hitEffect;
  std::vector<Template> spawnItem;
  // One more item comes after this is set.
  bool stopSpawning = false;
  float spawnTime = 0;
  float spawnDelay = 1;

 private:
  void OnFirstFrame() override { InvokeRepeating("SpawnObject", spawnTime, spawnDelay); }
  void SpawnObject();
};

}  // namespace brumax
