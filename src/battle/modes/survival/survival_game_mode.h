// Endless waves: grunts, a boss every few waves, and health kits when the monster is badly hurt.
// A finished wave pays its loot and opens the portal, which leads to the next.
#pragma once

#include "battle/enemies/bosses/boss.h"
#include "battle/enemies/grunts/monster.h"
#include "battle/modes/game_mode_base.h"
#include "battle/modes/loot/breakable_object.h"
#include "battle/modes/scenery/environment_switcher.h"
#include "battle/modes/survival/teleporter.h"

namespace brumax {

class Dialog;
class ScreenFadeTransitor;
class SurvivalModeUI;

class SurvivalGameMode : public GameModeBase {
 public:
  enum class WaveType { Normal, Boss, Health };

  // Null in any other kind of battle.
  static Ref<SurvivalGameMode> GetSurvialGameMode() {
    return dynamic_cast<SurvivalGameMode*>(Instance().Get());
  }
  // Health waves are not counted.
  int CurrentWave() const { return currentWaveIndex; }
  void RespawnPlayer() override;

  Ref<SurvivalModeUI> survivalModeUI;
  Ref<GameObject> gameOverUI;
  Ref<Dialog> dialog;
  float startingModeDelay = 0;
  std::vector<TemplateOf<Monster>> enemiesPrefab;
  // They wait in the scene, inactive, and are used again and again.
  std::vector<Ref<Boss>> bosses;
  int startingEnemyHealth = 0, startingEnemyDamage = 0;
  int enemyHealthAdded = 0, enemyDamageAdded = 0;
  // Every how many waves a boss comes; 0 for never.
  int bossBattleIndex = 0;
  int startingBossHealth = 0, startingBossDamage = 0;
  // Added twice for each boss: at its death and at the end of its wave.
  int bossHealthAdded = 0, bossDamageAdded = 0;
  Ref<ScreenFadeTransitor> screenFadeTransitor;
  int startingNoOfEnemies = 0, maxNoOfEnemies = 0;
  float startingWaveDelay = 0, enemySpawnInterval = 0;
  int noOfEnemiesAdded = 0;
  Ref<EnvironmentSwitcher> environmentSwitcher;
  Ref<Teleporter> teleporter;
  int noOfHealthKit = 0, distanceBtwHealthKit = 0;
  Ref<Transform> healthKitSpawnPoint;
  TemplateOf<BreakableObject> healthKitPrefab;
  AudioClip musicClip;
  TemplateOf<Loot> enemylootPrefab, bosslootPrefab;

  // Over all runs. The game-over panel stores the first.
  int totalMonsterKilled = 0, totalBossKilled = 0;

 private:
  void OnFirstFrame() override;
  void OnSpecialAttackAmountChanged(float value) override;
  void OnSpecialAttackReady(bool status) override;
  void OnHealthChanged(IHealth& health) override;
  Routine GameOver() override;

  Routine StartFirstWave();
  WaveType GetNextWaveType() const;
  void StartWave();
  Routine SpawnEnemies();
  void SpawnEnemy(const TemplateOf<Monster>& enemyPrefab);
  void SpawnBoss();
  void HealthWave();

  void OnEnemyHit(EnemyBase& enemy, DamageInfo info);
  void OnEnemyKilled(EnemyBase& enemy, DamageInfo info);
  void OnBossHit(EnemyBase& enemy, DamageInfo info);
  void OnBossKilled(EnemyBase& enemy, DamageInfo info);
  void OnBossSpecialAttackAmountChanged(float value);
  void Defeat(EnemyBase& enemy, const TemplateOf<Loot>& drop);
  static Routine Despawn(Ref<EnemyBase> enemy);
  void RemoveEnemyFromList(EnemyBase& enemy);
  void StrengthenBosses();

  void FinishWaveIfCleared();
  Routine WaveFinished();
  void OnEnterPortal();

  WaveType lastWaveType = WaveType::Normal;
  int currentWaveIndex = 0;
  int currentEnemyDamage = 0, currentEnemyHealth = 0;
  int currentBossHealth = 0, currentBossDamage = 0;
  int currentEnemiesPerWave = 0;
  bool isSpawningEnemies = false;
  std::vector<Ref<EnemyBase>> Enemies;
  std::vector<Ref<BreakableObject>> breakableObjects;
  std::vector<Ref<Loot>> loots;
  RandomListPicker randomBossPicker;
};

}  // namespace brumax
