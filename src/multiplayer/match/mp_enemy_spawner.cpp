/*
 * Brings enemies into the match on two timers, one for minions and one for the boss, which run
 * only on the master. Enemies move between a list of the active and a list of the dead: a spawn
 * first tries to revive a dead one of the right kind and creates a new one only if there is none.
 * EnemyDied moves an enemy back to the dead and lets the next boss timer run.
 */
#include "multiplayer/match/mp_enemy_spawner.h"

#include <cmath>

#include "engine/core/random.h"
#include "multiplayer/actors/enemies/mp_boss.h"
#include "multiplayer/actors/enemies/mp_enemy_ai.h"
#include "multiplayer/match/mp_coop_manager.h"
#include "multiplayer/match/mp_dialogue.h"

namespace brumax {

void MP_EnemySpawner::OnFirstFrame() {
  MP_Dialogue::Instance()->OnDialogEnd.Add(this, &MP_EnemySpawner::StartSpawning);
}

void MP_EnemySpawner::OnFrame() {
  if (!canSpawn || !Network::Client().IsMaster()) return;
  Timer(minionSpawnDelay, minionTimer, &MP_EnemySpawner::SpawnEnemy);
  // The boss timer stands still while a boss is out, so the full delay starts only after its
  // death.
  if (!bossSpawned) Timer(bossSpawnDelay, bossTimer, &MP_EnemySpawner::SpawnBoss);
}

void MP_EnemySpawner::Timer(float maxTime, float& timer, void (MP_EnemySpawner::*OnReached)()) {
  // A long frame fires once, not once per delay missed: with a delay of 2 and the timer at 4.5,
  // one spawn follows and 0.5 is kept. A delay of zero fires every frame and skips fmod, which
  // would give NaN.
  timer += Time::Delta();
  if (timer < maxTime) return;
  // The next counts from the moment this one fell due, however late in the frame that was.
  timer = maxTime > 0 ? std::fmod(timer, maxTime) : 0;
  (this->*OnReached)();
}

void MP_EnemySpawner::SpawnEnemy() {
  // At the limit the turn is lost, and the next try comes a full delay later. An active boss
  // counts towards the limit, though SpawnBoss does not check it.
  if (std::ssize(activeSpawnedEnemies) < maxEnemyInScene) SpawnEnemyType<MP_EnemyAI>();
}

void MP_EnemySpawner::SpawnBoss() {
  bossSpawned = true;
  SpawnEnemyType<MP_Boss>();
}

void MP_EnemySpawner::SpawnOfKind(std::type_index kind) {
  std::vector<MP_EnemyBase*> reusable;
  for (MP_EnemyBase* dead : deadSpawnedEnemies) {
    // The null test must come first, as typeid throws on a null pointer. The match is on the exact
    // class, so a derived one would not count.
    if (dead && kind == typeid(*dead)) reusable.push_back(dead);
  }
  if (!reusable.empty()) {
    MP_EnemyBase* enemy = Random::Pick(reusable);
    enemy->Respawn(GetRandomSpawnPoint().Position2D());
    activeSpawnedEnemies.push_back(enemy);
    std::erase(deadSpawnedEnemies, enemy);
  } else if (GameObject* created = InstantiateEnemyInRoom(GetPrefabOfType(kind).Name())) {
    activeSpawnedEnemies.push_back(created->GetComponent<MP_EnemyBase>());
  }
}

GameObject* MP_EnemySpawner::InstantiateEnemyInRoom(const std::string& enemyName) {
  return Network::Views().Instantiate(enemyName, GetRandomSpawnPoint().Position());
}

Transform& MP_EnemySpawner::GetRandomSpawnPoint() const { return *Random::Pick(spawnPoints); }

Template MP_EnemySpawner::GetPrefabOfType(std::type_index type) const {
  std::vector<Template> ofType;
  for (const EnemyPrefab& prefab : enemyPrefab) {
    // Several prefabs may share a kind; one of them is picked at random.
    if (prefab.kind == type) ofType.push_back(prefab.recipe);
  }
  return Random::Pick(ofType);
}

void MP_EnemySpawner::EnemyDied(MP_EnemyBase& enemy) {
  // Lets OnFrame run the boss timer again.
  if (dynamic_cast<MP_Boss*>(&enemy)) bossSpawned = false;
  std::erase(activeSpawnedEnemies, &enemy);
  deadSpawnedEnemies.push_back(enemy);
  // The lists are updated wherever this runs, but only the master counts, or one death would be
  // counted by several clients.
  if (Network::Client().IsMaster()) MP_COOPManager::GetInstance()->AddKillCounter(&enemy);
}

}  // namespace brumax
