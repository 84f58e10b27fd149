/*
 * Drives a battle from its trigger through its waves to the final event. Entering the trigger
 * starts the first wave, and each frame spawns an enemy if one is due. Kills are counted through
 * the enemies' own events, and the last kill of a fully spawned wave schedules the next wave or
 * ends the battle. The flag canSpawn separates the spawning part of a wave from the part where the
 * rest are fought.
 */
#include "battle/modes/arena/battle_system.h"

#include <algorithm>

#include "battle/common/universal_trigger.h"
#include "battle/modes/effects/slow_mo.h"
#include "engine/core/random.h"

namespace brumax {

void BattleSystem::OnFirstFrame() {
  universalTrigger->OnPlayerEnterTrigger.Add(this, &BattleSystem::PlayerEnter);
}

void BattleSystem::PlayerEnter(Component&) {
  if (state != State::Idle) return;
  universalTrigger->OnPlayerEnterTrigger.RemoveAll(this);
  state = State::Active;
  OnBattleStarted.Raise(*this);
  StartWave();
}

void BattleSystem::NextWave() {
  ++currentWaveNumber;
  StartWave();
}

void BattleSystem::StartWave() {
  Wave& wave = CurrentWave();
  // Entries of 3 and 2 enemies make a total of 5.
  for (const Enemy& entry : wave.enemiesTypes) wave.totalNoOfEnemies += entry.noOfEnemy;
  canSpawn = true;
  StopIfExhausted();
  // A wave without enemies will never report a kill, so it has to be finished here.
  if (!canSpawn) FinishWave();
}

void BattleSystem::OnFrame() {
  if (state == State::Active && IsSpawnDue()) SpawnEnemy();
}

void BattleSystem::SpawnEnemy() {
  Wave& wave = CurrentWave();
  std::vector<Enemy*> remaining;
  for (Enemy& entry : wave.enemiesTypes) {
    if (entry.noOfEnemy > 0) remaining.push_back(&entry);
  }
  // The list is not empty here: a spawn is due only while canSpawn holds, and that requires an
  // entry with enemies left.
  Enemy& entry = *Random::Pick(remaining);
  GameObject& enemy = Spawn(entry.enemyPrefab, PointAwayFromPlayer(), wave.spawnInterval);
  Ref(enemy.GetComponent<Monster>())->OnEnemyKilled.Add(this, &BattleSystem::OnEnemyKilled);
  ActiveEnemies.emplace_back(enemy);
  --wave.totalNoOfEnemies;
  --entry.noOfEnemy;
  StopIfExhausted();
}

// A total that promises more than the entries hold ends with the entries.
void BattleSystem::StopIfExhausted() {
  Wave& wave = CurrentWave();
  const auto hasMore = [](const Enemy& entry) { return entry.noOfEnemy > 0; };
  canSpawn = wave.totalNoOfEnemies > 0 && std::ranges::any_of(wave.enemiesTypes, hasMore);
  if (!canSpawn) wave.totalNoOfEnemies = 0;
}

void BattleSystem::OnEnemyKilled(EnemyBase& enemy, DamageInfo) {
  // Enemies come from a pool, so a listener left on one could report it twice after its reuse.
  enemy.OnEnemyKilled.RemoveAll(this);
  std::erase(ActiveEnemies, &enemy.gameObject);
  // While more are to come, an empty field does not end the wave.
  if (canSpawn) return;
  if (ActiveEnemies.empty()) FinishWave();
  if (ActiveEnemies.size() == 1) SlowMo::Instance()->ActivateSlowMo();
}

void BattleSystem::FinishWave() {
  if (currentWaveNumber + 1 < std::ssize(waves)) {
    // canSpawn is false by now, so nothing spawns during the wait although the state stays Active.
    return Invoke("NextWave", waves[currentWaveNumber + 1].waveStartTime);
  }
  Log::Info("Arena: BattleFinished");
  state = State::BattleOver;
  OnBattleOver.Raise(*this);
}

}  // namespace brumax
