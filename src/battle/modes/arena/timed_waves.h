// Two spawners that run from the moment they are enabled. They differ in how a wave ends.
#pragma once

#include <string>
#include <vector>

#include "battle/modes/arena/wave_spawner.h"

namespace brumax {

class Animator;
class UiText;

class TimedWaves : public WaveSpawner {
 public:
  struct Wave {
    std::string waveName;
    // Runs down as the wave spawns.
    int noOfEnemies = 0;
    float spawnInterval = 0;
    // Each spawn is any one of these.
    std::vector<Template> enemies;
  };

  TimedWaves() { canSpawn = true; }

  std::vector<Wave> waves;

  // Whether the last wave has been beaten.
  bool IsFinished() const { return finished; }

 protected:
  GameObject& SpawnOne(const Transform& point);
  bool IsLastWave() const { return currentWaveNumber + 1 >= std::ssize(waves); }
  void Advance();

  bool finished = false;
};

// A wave ends when the scene has reported the death of all its enemies.
class WarGameManager : public TimedWaves {
 public:
  static Ref<WarGameManager> Instance() { return instance; }

  std::vector<Ref<GameObject>> wall;

  void RemoveEnemyFromList(GameObject& enemy);
  bool IsLastEnemy() const { return ActiveEnemies.size() == 1 && !canSpawn; }

 private:
  void OnCreate() override { instance = this; }
  void OnFrame() override;

  static inline Ref<WarGameManager> instance;
  std::vector<Ref<GameObject>> ActiveEnemies;
};

// A wave ends when no enemy is left in the scene. It then sets the trigger "WaveComplete" of the
// `Animator` beside it, whose animation has to call `NextWave`.
class WaveManager : public TimedWaves {
 public:
  static inline bool startWave = false;

  WaveManager() { Expose("NextWave", &WaveManager::NextWave); }

  // These announce the coming wave.
  Ref<UiText> waveName;
  Ref<GameObject> countDown;

  void NextWave();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void AnnounceNextWave();

  Ref<Animator> anim;
  bool canAnimate = false;
};

}  // namespace brumax
