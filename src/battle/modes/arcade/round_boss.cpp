#include "battle/modes/arcade/round_boss.h"

#include "battle/actors/player_controller.h"
#include "battle/modes/arcade/arcade_game_mode.h"
#include "battle/modes/effects/slow_mo.h"

namespace brumax {
namespace {

// Figures are drawn facing left.
void Face(Transform& figure, float side) {
  const Vec3 scale = figure.LocalScale();
  figure.SetLocalScale({-side * std::abs(scale.x), scale.y, scale.z});
}

}  // namespace

void RoundBoss::OnCreate() {
  boss = gameObject.GetComponent<Boss>();
  boss->OnEnemyKilled.Add(this, [this](EnemyBase&, DamageInfo) { StartRoutine(Fall()); });
}

void RoundBoss::OnEnable() {
  boss->OnGet();
  // The mode has set its health.
  boss->SetUp(boss->GetHealthController().GetMaxHealth(),
              stageDamage.at(ArcadeGameMode::GetArcadeGameMode()->currentStage));
  Face(transform, -1);
  Face(PlayerController::Instance()->transform, 1);
}

Routine RoundBoss::Fall() {
  SlowMo::Instance()->ActivateSlowMo();
  co_await Seconds(boss->DespawnDelay());
  // If both have fallen, the ladder waits for the monster's respawn.
  co_await Until(PlayerController::IsInPlay);
  boss->OnRelease();
  ArcadeGameMode::GetArcadeGameMode()->RemoveBoss(*boss);
  gameObject.SetActive(false);
}

}  // namespace brumax
