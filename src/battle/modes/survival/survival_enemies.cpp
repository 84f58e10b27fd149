// The enemies of a survival wave, from their spawn to their removal.
#include "battle/enemies/bosses/base_boss_ai.h"
#include "battle/hud/dialog.h"
#include "battle/hud/survival_mode_ui.h"
#include "battle/modes/effects/fight_texts.h"
#include "battle/modes/spawning/spawn_point.h"
#include "battle/modes/survival/survival_game_mode.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "profile/save/stored_keys.h"
#include "profile/services/google_play_achivement.h"
#include "toolkit/pool/object_pool_manager.h"

namespace brumax {

// The flag covers the starting delay and the gaps between spawns, when Enemies may be empty though
// more are to come. The last enemy may die within the final interval, while the flag still holds
// the finish back, so the check is repeated once it is cleared. If some are still alive then, the
// last kill ends the wave instead.
Routine SurvivalGameMode::SpawnEnemies() {
  isSpawningEnemies = true;
  co_await Seconds(startingWaveDelay);
  for (int left = currentEnemiesPerWave; left > 0; --left) {
    SpawnEnemy(Random::Pick(enemiesPrefab));
    co_await Seconds(enemySpawnInterval);
  }
  isSpawningEnemies = false;
  FinishWaveIfCleared();
}

void SurvivalGameMode::SpawnEnemy(const TemplateOf<Monster>& enemyPrefab) {
  // The marker is chosen anew for each enemy, from where the player stands at that moment.
  const auto marker = SpawnPointManager::Instance()->GetFurthestSpawnPoint(
      playerController->transform.Position2D(), SpawnType::Enemy);
  Monster& enemy = *ObjectPoolManager::SpawnObject(enemyPrefab);
  enemy.transform.SetPosition(Vec3(marker->transform.Position2D(), 0) + enemy.SpawnOffset());
  Enemies.emplace_back(enemy);
  // Pooled enemies are used again, so OnEnemyKilled has to remove both handlers; a leftover one
  // would count the next kill twice.
  enemy.OnEnemyHit.Add(this, &SurvivalGameMode::OnEnemyHit);
  enemy.OnEnemyKilled.Add(this, &SurvivalGameMode::OnEnemyKilled);
  if (enemy.GetEnemyType() == EnemyType::Boss)
    return enemy.SetUp(currentBossHealth, currentBossDamage);
  enemy.SetUp(currentEnemyHealth, currentEnemyDamage);
}

// Bosses come from the list in bosses and not from the pool, so OnGet is called by hand here, and
// Despawn calls OnRelease in return.
void SurvivalGameMode::SpawnBoss() {
  Boss& boss = *bosses.at(randomBossPicker.GetRandomIndex());
  boss.OnGet();
  boss.SetUp(currentBossHealth, currentBossDamage);
  boss.OnEnemyHit.Add(this, &SurvivalGameMode::OnBossHit);
  boss.OnEnemyKilled.Add(this, &SurvivalGameMode::OnBossKilled);
  // A boss may lack this component; its special attack bar then gets no updates from here.
  if (auto* ai = boss.gameObject.GetComponent<BaseBossAI>()) {
    ai->OnSpecialAttackAmountChanged.Add(this, &SurvivalGameMode::OnBossSpecialAttackAmountChanged);
  }
  // The boss joins the list within this same call, so a boss wave needs no spawning flag: the list
  // can't be seen empty before the boss is killed.
  Enemies.emplace_back(boss);

  const auto marker = SpawnPointManager::Instance()->GetRandomSpawnPoint(SpawnType::Boss);
  // Only x comes from the marker. The boss keeps its own height.
  boss.transform.SetPosition(Vec3(marker->GetSpawnPosition().x, boss.transform.Position().y, 0));
  boss.transform.SetRotation({});
  // Activated last, so that its health, handlers and place are set before it appears.
  boss.gameObject.SetActive(true);

  const BossData& data = boss.Data();
  dialog->Activate(data.GetBossType());
  survivalModeUI->ShowBossUI(data.enemyName);
}

void SurvivalGameMode::OnEnemyHit(EnemyBase& enemy, DamageInfo info) {
  ShowDamage(*enemy.GetPopUpPos(), info);
  survivalModeUI->SetEnemyHealthBar(enemy.EnemySO().enemyName,
                                    enemy.GetHealthController().GetNormalisedHealth());
}

// Bosses have handlers of their own because they fill a separate bar, whose name was set once by
// ShowBossUI; ordinary enemies share one bar, which takes the name of whichever was hit last.
void SurvivalGameMode::OnBossHit(EnemyBase& enemy, DamageInfo info) {
  ShowDamage(*enemy.GetPopUpPos(), info);
  survivalModeUI->SetBossHealthBar(enemy.GetHealthController().GetNormalisedHealth());
}

void SurvivalGameMode::OnBossSpecialAttackAmountChanged(float value) {
  survivalModeUI->SetBossSpecialAttackBar(value);
}

void SurvivalGameMode::OnEnemyKilled(EnemyBase& enemy, DamageInfo info) {
  enemy.OnEnemyHit.Remove(this, &SurvivalGameMode::OnEnemyHit);
  enemy.OnEnemyKilled.Remove(this, &SurvivalGameMode::OnEnemyKilled);
  ShowDamage(*enemy.GetPopUpPos(), info);
  ++totalMonsterKilled;
  Defeat(enemy, enemylootPrefab);
}

// Undoes what SpawnBoss attached, since the same boss can be picked again later in the run.
void SurvivalGameMode::OnBossKilled(EnemyBase& enemy, DamageInfo info) {
  enemy.OnEnemyHit.Remove(this, &SurvivalGameMode::OnBossHit);
  enemy.OnEnemyKilled.Remove(this, &SurvivalGameMode::OnBossKilled);
  if (auto* ai = enemy.gameObject.GetComponent<BaseBossAI>()) {
    ai->OnSpecialAttackAmountChanged.RemoveAll(this);
  }
  survivalModeUI->HideBossUI();
  ShowDamage(enemy.transform, info);
  // The count is raised before it is saved: a total of 4 is stored as 5.
  Preferences::SetInt(keys::kTotalBossKilled, ++totalBossKilled);
  StrengthenBosses();
  Defeat(enemy, bosslootPrefab);
}

void SurvivalGameMode::StrengthenBosses() {
  currentBossHealth += bossHealthAdded;
  currentBossDamage += bossDamageAdded;
}

// The loot is kept in loots and stays put until WaveFinished sends it off. The enemy leaves the
// list at once, while its body remains for the despawn delay, so a wave can finish with bodies
// still lying about.
void SurvivalGameMode::Defeat(EnemyBase& enemy, const TemplateOf<Loot>& drop) {
  loots.push_back(ObjectPoolManager::SpawnObject(drop, enemy.transform.Position()));
  StartRoutine(Despawn(enemy));
  RemoveEnemyFromList(enemy);
}

Routine SurvivalGameMode::Despawn(Ref<EnemyBase> enemy) {
  co_await Seconds(enemy->DespawnDelay());
  if (enemy->GetEnemyType() == EnemyType::Boss) {
    enemy->OnRelease();
    enemy->gameObject.SetActive(false);
  } else {
    // Ordinary enemies go back to the pool that SpawnEnemy took them from.
    ObjectPoolManager::ReleaseObject(enemy->gameObject);
  }
}

void SurvivalGameMode::RemoveEnemyFromList(EnemyBase& enemy) {
  std::erase(Enemies, &enemy);
  // The check has to follow the erase, or the last enemy would still be counted and the wave would
  // never end.
  FinishWaveIfCleared();
  GooglePlayAchivement& achievements = *GooglePlayAchivement::Instance();
  achievements.UnlockFirstBloodAchievement();
  achievements.UnlockMonsterSlayerAchievement();
  achievements.UnlockMonsterPredatorAchievement();
  achievements.UnlockKingSlayerAchievement();
}

}  // namespace brumax
