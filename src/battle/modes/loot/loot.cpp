/*
 * Flies a pickup to the monster over a fixed time, then pays out its reward and returns it to the
 * pool.
 */
#include "battle/modes/loot/loot.h"

#include "battle/actors/player_controller.h"
#include "profile/economy/currency_manager.h"
#include "profile/roster/level_up_manager.h"
#include "toolkit/pool/object_pool_manager.h"

namespace brumax {

void Loot::OnEnable() { TargetPosition = PlayerController::Instance()->GetTargetPoint(); }

Routine Loot::Fly(float duration) {
  const Vec3 start = transform.Position();
  for (float t = 0; t < 1;) {
    // At 0.6 seconds, a frame of 0.03 adds 0.05. A duration of 0 arrives at once, without dividing
    // by it.
    t = duration > 0 ? t + Time::Delta() / duration : 1;
    // The target is read anew each frame, so the flight follows a moving monster.
    transform.SetPosition(Lerp(start, TargetPosition->Position(), Clamp01(t)));
    co_await NextFrame();
  }
  ReachedTarget();
}

void Loot::ReachedTarget() {
  PlayerController& monster = *PlayerController::Instance();
  // `BossLoot` passes both tests and gives gold as well as health.
  if (loot != LootType::HealthLoot) CurrencyManager::Instance()->AddGold(goldGiven);
  if (loot != LootType::GoldLoot) monster.GetHealthController().RestoreHeal(healthGiven);
  LevelUpManager::Instance()->GetExp(xPGiven);
  monster.PlayGoldVfx();
  ObjectPoolManager::ReleaseObject(gameObject);
}

}  // namespace brumax
