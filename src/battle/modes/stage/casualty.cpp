/*
 * Listens for its enemy's death from creation on. The loot comes at once, the clearing away after
 * the enemy's own despawn delay.
 */
#include "battle/modes/stage/casualty.h"

#include "battle/modes/effects/fight_texts.h"

namespace brumax {

void Casualty::OnCreate() {
  EnemyBase& enemy = *Ref(gameObject.GetComponent<EnemyBase>());
  ShowTextsOver(enemy);
  enemy.OnEnemyKilled.Add(this, &Casualty::OnKilled);
}

void Casualty::OnKilled(EnemyBase& enemy, DamageInfo) {
  ObjectPoolManager::SpawnObject(loot, transform.Position())->Move();
  StartRoutine(ClearAway(enemy.DespawnDelay()));
}

Routine Casualty::ClearAway(float delay) {
  co_await Seconds(delay);
  // A body marked as Left matches neither line and stays.
  if (remains == Remains::Pooled) ObjectPoolManager::ReleaseObject(gameObject);
  if (remains == Remains::Destroyed) Destroy(gameObject);
}

}  // namespace brumax
