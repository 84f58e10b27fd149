// A fight within a level: it starts when the monster walks into its trigger, and is over, for good,
// when every wave has been beaten.
#pragma once

#include <string>
#include <vector>

#include "battle/enemies/grunts/monster.h"
#include "battle/modes/arena/wave_spawner.h"

namespace brumax {

class UniversalTrigger;

class BattleSystem : public WaveSpawner {
 public:
  enum class State {
    Idle,       // waiting for the monster to walk into its trigger
    Active,     // spawning its waves
    BattleOver  // every wave is beaten
  };

  // The counts of these two run down as the wave spawns.
  struct Enemy {
    TemplateOf<Monster> enemyPrefab;
    int noOfEnemy = 0;
  };
  struct Wave {
    std::string waveName;
    // Seconds after the end of the wave before.
    float waveStartTime = 0;
    // Leave it at 0: the entries are added to it when the wave starts.
    int totalNoOfEnemies = 0;
    float spawnInterval = 0;
    std::vector<Enemy> enemiesTypes;
  };

  BattleSystem() { Expose("NextWave", &BattleSystem::NextWave); }

  Event<Component& /*sender*/> OnBattleStarted, OnBattleOver;
  Ref<UniversalTrigger> universalTrigger;
  std::vector<Wave> waves;

  State GetState() const { return state; }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void PlayerEnter(Component& sender);
  void StartWave();
  void NextWave();
  void SpawnEnemy();
  void StopIfExhausted();
  void OnEnemyKilled(EnemyBase& enemy, DamageInfo info);
  void FinishWave();
  Wave& CurrentWave() { return waves.at(currentWaveNumber); }

  State state = State::Idle;
  std::vector<Ref<GameObject>> ActiveEnemies;
};

}  // namespace brumax
