/*
 * Each call makes a random item and its effect, then checks whether it was the last.
 */
#include "battle/modes/loot/random_spawn.h"

#include "engine/core/random.h"

namespace brumax {
namespace {

constexpr float kLastEffectSeconds = 0.7f;

}  // namespace

void RandomSpawn::SpawnObject() {
  Random::Pick(spawnItem).Instantiate(transform.Position(), transform.Rotation());
  GameObject& effect = hitEffect.Instantiate(transform.Position());
  if (!stopSpawning) return;
  // The name must match the one given to `InvokeRepeating`.
  CancelInvoke("SpawnObject");
  Destroy(effect, kLastEffectSeconds);
}

}  // namespace brumax
