/*
 * Checks that the battle HUD shows what happens to real fighters. One scene holds a monster, a
 * distant grunt and a more distant boss, and FollowFighters ties them to the bars. The test then
 * deals damage and moves the player, and reads the bars after a frame or a short wait. Its steps
 * build on one another, so their order matters.
 */
#include "battle/actors/player_controller.h"
#include "battle/hud/survival_mode_ui.h"
#include "content/hud/battle_hud.h"
#include "content/scenes/battle_base.h"
#include "content/templates/cast/bosses.h"
#include "content/templates/cast/grunts.h"
#include "content/templates/cast/monsters.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

using FighterFeedTest = EngineTest;

TEST_F(FighterFeedTest, TheBarsFollowTheMonsterTheGruntItHitAndTheBossOnceItIsNear) {
  const Roster roster = ReadRoster();
  roster[0]->LoadData();
  Ref<SurvivalModeUI> bars;
  Ref<EnemyBase> grunt, boss;
  GameObject::Build("Scene", nullptr, [&](GameObject& scene) {
    AddBattleManagers(scene);
    AddFlatField(scene, -100, 100);
    MonsterTemplate(*roster[0]).Instantiate(&scene.transform);
    grunt = AddGrunt(scene, "skeleton", {-90, 0});
    boss = AddBoss(scene, BossType::Zorvath, {60, 0}, BossEntrance::OnApproach).boss;
    const BattleHud hud = AddBattleHud(scene);
    FollowFighters(hud);
    bars = hud.bars;
  });
  Pass(0.5f);
  PlayerController& player = *PlayerController::Instance();
  const int full = player.GetHealthController().GetMaxHealth();
  player.GetHealthController().DealDamage({.damage = 7});
  grunt->GetHealthController().DealDamage({.damage = 1});
  // The feed needs a frame to carry both hits to the bars.
  Step();
  EXPECT_EQ(bars->healthText->text, fmt::format("{} / {}", full - 7, full));
  EXPECT_GT(bars->specialAttackBar->fillAmount, 0);
  EXPECT_EQ(bars->enemyNameText->text, grunt->EnemySO().enemyName);
  EXPECT_FALSE(bars->bossHealthUI->IsActive());

  // The boss stands at 60, so this leaves a gap of 18, close enough for its bar to appear.
  player.transform.SetPosition(Vec2(42, 0));
  Pass(0.5f);
  EXPECT_TRUE(bars->bossHealthUI->IsActive());
  HealthController& health = boss->GetHealthController();
  // Lifted by hand, so that the blows count whatever the boss's entrance is doing.
  health.isInvulnerable = false;
  health.DealDamage({.damage = health.GetMaxHealth() / 2});
  Step();
  EXPECT_NEAR(bars->bossHealthBar->outerFill->fillAmount, 0.5f, 0.01f);
  // A full bar's worth of damage on the remaining half is sure to kill, and the bar goes with the
  // boss.
  health.DealDamage({.damage = health.GetMaxHealth()});
  Pass(0.5f);
  EXPECT_FALSE(bars->bossHealthUI->IsActive());
}

}  // namespace
}  // namespace brumax
