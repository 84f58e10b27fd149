/*
 * Spawns timed waves and decides when each is over. Both managers share the countdown in SpawnOne
 * and the step in Advance. One tracks its enemies in a list that others must report deaths to; the
 * other searches the scene by tag and lets an animation start the next wave.
 */
#include "battle/modes/arena/timed_waves.h"

#include "battle/layers.h"
#include "battle/modes/loot/loot.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/ui/ui_text.h"

namespace brumax {

GameObject& TimedWaves::SpawnOne(const Transform& point) {
  Wave& wave = waves.at(currentWaveNumber);
  // A count of 3 leaves 2, 1 and then 0, and the third spawn closes the wave.
  canSpawn = --wave.noOfEnemies > 0;
  return Spawn(Random::Pick(wave.enemies), point, wave.spawnInterval);
}

void TimedWaves::Advance() {
  ++currentWaveNumber;
  canSpawn = true;
}

void WarGameManager::OnFrame() {
  if (IsSpawnDue()) ActiveEnemies.emplace_back(SpawnOne(PointAwayFromPlayer()));
}

void WarGameManager::RemoveEnemyFromList(GameObject& enemy) {
  std::erase(ActiveEnemies, &enemy);
  if (!ActiveEnemies.empty() || canSpawn) return;
  if (!IsLastWave()) return Advance();
  Log::Info("Arena: BattleFinished");
  finished = true;
}

void WaveManager::OnFirstFrame() { anim = gameObject.GetComponent<Animator>(); }

void WaveManager::OnFrame() {
  if (IsSpawnDue()) {
    SpawnOne(*Random::Pick(spawnPoints));
    // Becomes true with the last spawn of the wave, so a field emptied earlier announces nothing.
    canAnimate = !canSpawn;
  }
  if (GameObject::FindWithTag(tags::kEnemy)) return;
  if (IsLastWave()) {
    if (!finished) Log::Info("Arena: Game Finished");  // once, not on every frame after
    finished = !canSpawn;
  } else if (canAnimate) {
    AnnounceNextWave();
  }
}

void WaveManager::AnnounceNextWave() {
  for (GameObject* drop : GameObject::FindAllWithTag(tags::kLoot)) {
    Ref(drop->GetComponent<Loot>())->SetEnabled(true);
  }
  waveName->text = waves[currentWaveNumber + 1].waveName;
  countDown->SetActive(true);
  anim->SetTrigger("WaveComplete");
  // The field stays empty during the countdown, so without this the trigger would be set again on
  // the next frame.
  canAnimate = false;
}

void WaveManager::NextWave() {
  // Spawning has been off since the wave's last spawn and resumes here.
  Advance();
  countDown->SetActive(false);
}

}  // namespace brumax
