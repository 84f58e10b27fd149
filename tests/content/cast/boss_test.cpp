/*
 * Puts bosses in a ring with a monster and checks their entrances, attack order, stuns and special
 * weapons. Tests enter a monster first, then add or spawn a boss, and wait on animator states or
 * on wounds. Some reach the boss's AI component to set timings or call an attack directly, which
 * spares them the wait for the boss to choose it.
 */
#include "battle/enemies/bosses/base_boss_ai.h"
#include "battle/enemies/bosses/dragon_boss_ai.h"
#include "battle/enemies/bosses/dragon_fire.h"
#include "battle/enemies/bosses/mecha_boss_ai.h"
#include "content/cast/ring.h"

namespace brumax {
namespace {

using namespace testing;

constexpr DamageInfo kSpecial{1, true, DamageType::Special};

// Adds to Ring a typed way to the boss's AI component and a recorder of its attacks.
class BossTest : public Ring {
 protected:
  template <typename AI>
  static AI& MindOf(const Boss& boss) {
    return *boss.gameObject.GetComponent<AI>();
  }
  // Listens to state entries and runs the engine until the wanted number has been collected or 60
  // s have passed, so a boss that stalls gives a short list. States whose name starts with Idle,
  // and Walk, are not counted.
  std::vector<std::string> NextAttacks(const Boss& boss, size_t count) {
    std::vector<std::string> attacks;
    const auto listener = AnimatorOf(boss).onStateEntered.Add([&] {
      const std::string state = StateOf(boss);
      if (!state.starts_with("Idle") && state != "Walk") attacks.push_back(state);
    });
    Await([&] { return attacks.size() == count; }, 60);
    // The listener captures a local vector by reference and must be removed before the function
    // returns, or the next state change would write to a dead object.
    AnimatorOf(boss).onStateEntered.Remove(listener);
    return attacks;
  }
};

TEST_F(BossTest, EachWaitsUnhurtForTheMonsterPlaysItsCutsceneOnceAndLetsTheMonsterGo) {
  for (size_t type = 0; type < kBossNames.size(); ++type) {
    SCOPED_TRACE(kBossNames[type]);
    Enter("Bramok", 10000);
    const auto [boss, cutscene] =
        AddBoss(*field, BossType(type), {25, 0}, BossEntrance::OnApproach);
    Pass(2);
    // The boss has not been approached yet, so this hit must do nothing and the boss must not have
    // moved from 25.
    HealthOf(boss).DealDamage({10});
    EXPECT_EQ(Wounds(boss), 0);
    EXPECT_EQ(X(boss), 25);

    int showings = 0;
    cutscene.onStopped.Add([&] { ++showings; });
    // The monster comes near, retreats far away and comes near again. The second approach must not
    // start the cutscene over.
    for (const float x : {12.f, -30.f, 15.f}) {
      player->transform.SetPosition(Vec2(x, 0));
      Pass(4);
    }
    EXPECT_EQ(showings, 1);
    EXPECT_FALSE(player->GetCharacterMovementController().movementDisabled);
    EXPECT_TRUE(Await([&] { return Wounds(*player) > 0; }));
  }
}

TEST_F(BossTest, AWalkerAlternatesItsBlowsAndIsInvulnerableOnlyDuringItsSpecial) {
  Enter("Bramok", 10000);
  const Boss& boss = SpawnBoss(BossType::Zorvath, 6);
  EXPECT_THAT(NextAttacks(boss, 5),
              ElementsAre("Attack1", "Attack2", "Attack1", "Attack2", "Special Attack"));
  const int before = Wounds(*player);
  // NextAttacks returns as soon as the special state is entered, so this hit lands inside the
  // invulnerable phase and may neither stun nor wound.
  HealthOf(boss).DealDamage(kSpecial);
  EXPECT_FALSE(boss.isStuned);
  EXPECT_TRUE(Await([&] { return !HealthOf(boss).IsInvulnerable(); }, 3));
  EXPECT_EQ(Wounds(*player) - before, 20);
  EXPECT_EQ(Wounds(boss), 0);
}

TEST_F(BossTest, AMonsterThatReactsInTimeOutrunsBlowsAndJumpsSpecials) {
  constexpr float kReaction = 0.25f;
  for (BossType type : {BossType::Marrowmaw, BossType::MechaZorvath, BossType::Zorvath,
                        BossType::Bramok, BossType::VoidHydra}) {
    SCOPED_TRACE(kBossNames[int(type)]);
    Enter();
    const Boss& boss = SpawnBoss(type, 10);
    for (const char* blow : {"Attack1", "Attack2"}) {
      ASSERT_TRUE(Await([&] { return StateOf(boss) == blow; }));
      // The delay stands for the player's reaction: running starts 0.25 s after the blow's
      // animation begins, and that must still be enough to escape.
      Pass(kReaction);
      HoldKey("a", true);
      Pass(0.9f);
      HoldKey("a", false);
    }
    // Lowering the maximum makes the boss turn to its special soon, without a long run of ordinary
    // blows first.
    MindOf<BaseBossAI>(boss).specialAttakMaxValue = 0.01f;
    ASSERT_TRUE(Await([&] { return StateOf(boss) == "Special Attack"; }));
    const float stood = X(*player);
    Pass(0.65f);
    Press("space");
    Pass(1.6f);
    EXPECT_EQ(Wounds(*player), 0);
    // The jump goes straight up, so an unchanged x shows that the special did not shove the
    // monster either.
    EXPECT_NEAR(X(*player), stood, 0.01);
  }
}

TEST_F(BossTest, AStunHappensOnceAndABossThatDiedInItReturnsFit) {
  Enter("Bramok", 10000);
  Boss& boss = SpawnBoss(BossType::Bramok, 30);
  const BaseBossAI& ai = MindOf<BaseBossAI>(boss);
  HealthOf(boss).DealDamage(kSpecial);
  Pass(1.5f);
  // The second special comes 1.5 s into the stun. By 3.2 s the boss is chasing again, so the stun
  // was not started afresh.
  HealthOf(boss).DealDamage(kSpecial);
  Pass(1.7f);
  EXPECT_EQ(ai.state, BossAIState::Chase);

  HealthOf(boss).DealDamage(kSpecial);
  // The boss dies while stunned, which leaves the stun flag and its particle to be cleared at the
  // next wake.
  HealthOf(boss).DealDamage({5000});
  Pass(1);
  EXPECT_EQ(StateOf(boss), "Die");
  boss.gameObject.SetActive(false);

  int hits = 0;
  boss.OnEnemyHit.Add([&](EnemyBase&, DamageInfo) { ++hits; });
  Wake(boss).SetBossHealth(150.9f);
  EXPECT_FALSE(boss.isStuned);
  EXPECT_FALSE(ai.koParticle->IsActive());
  HealthOf(boss).DealDamage({1});
  // Exactly one call shows that waking did not hook the health events up twice. The fraction of
  // 150.9 is dropped on the way, so one point of damage leaves 149.
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(HealthOf(boss).GetCurrentHealth(), 149);
  EXPECT_TRUE(Await([&] { return Wounds(*player) > 0; }));
}

TEST_F(BossTest, TheDragonKeepsItsRhythmIgnoresSpecialsAndIsKnockedDownOnlyByItsScene) {
  Enter("Bramok", 10000);
  const Boss& dragon = SpawnBoss(BossType::Dragon, 25, {300, 10});
  AnimatorOf(dragon).ResetTrigger("Special Attack");
  player->transform.SetPosition(Vec2(19, 0));
  EXPECT_THAT(NextAttacks(dragon, 8),
              ElementsAre("Attack1", "Attack2", "Attack1", "Dragon_Up Attack", "Attack2", "Attack1",
                          "Attack2", "Breath"));
  HealthOf(dragon).DealDamage(kSpecial);
  EXPECT_FALSE(dragon.isStuned);
  MindOf<DragonBossAI>(dragon).StunBoss();
  EXPECT_TRUE(dragon.isStuned);
  // The special still deals its 1 point of damage although it does not stun; the remaining 100
  // come from StunBoss.
  EXPECT_EQ(Wounds(dragon), 101);
}

TEST_F(BossTest, FireRainsRoundTheMonsterBurnsOnceAndGoesBackToThePool) {
  for (const auto& [monster, spacing] : {std::pair{"Bramok", 9.f}, {"Marrowmaw", 10.5f}}) {
    Enter(monster);
    auto& ai = MindOf<DragonBossAI>(SpawnBoss(BossType::Dragon, 35));
    ai.ChangeState(DragonBossAI::State::Sleeping);
    ai.LongRangeAttack();
    std::vector<float> places;
    for (const auto* fire : GameObject::FindAll<DragonFire>()) places.push_back(X(*fire));
    // The order matters to this matcher: the first fire comes down on the monster at 0, then one
    // to its left and one to its right.
    EXPECT_THAT(places, ElementsAre(0, -spacing, spacing));

    Pass(1.35f);
    // Into the one that has just burst on the ground.
    player->transform.SetPosition(Vec2(spacing, 0));
    Pass(2.1f);
    // The monster stays in the flames for the rest of their life, yet takes the 10 points a single
    // time.
    EXPECT_EQ(Wounds(*player), 10);
    EXPECT_THAT(GameObject::FindAll<DragonFire>(), IsEmpty());
  }
}

TEST_F(BossTest, TheMechsLaserAndGrenadeHitOnEitherSide) {
  for (const float x : {9.f, -9.f}) {
    Enter();
    auto& ai = MindOf<MechaBossAI>(SpawnBoss(BossType::HollowMech, x));
    ai.attackRate = 100;
    // SetUp is called after attackRate has been changed, so that it runs with the new value.
    ai.SetUp();
    Pass(2);
    ai.RangedAttack();
    Pass(1);
    EXPECT_EQ(Wounds(*player), 10) << x;
    ai.GrenadeAttack();
    Pass(3.5f);
    // Wounds add up, so 20 means 10 from the laser and 10 more from the grenade.
    EXPECT_EQ(Wounds(*player), 20) << x;
  }
}

TEST_F(BossTest, TheMechBacksAwayToTheWallZappingAsItGoes) {
  // With the monster at 33 and the mech at 35, the only way to back off is to the right, where it
  // ends about 2 units further on.
  Enter("Bramok", 10000).transform.SetPosition(Vec2(33, 0));
  const Boss& mech = SpawnBoss(BossType::HollowMech, 35);
  EXPECT_THAT(NextAttacks(mech, 10), Contains(StartsWith("Lightning")).Times(Ge(7)));
  EXPECT_NEAR(X(mech), 37.1, 0.2);
}

TEST_F(BossTest, SpecialsKnockTheMechOutThroughItsShieldAndLeaveOneShieldCycle) {
  Enter("Bramok", 10000);
  const Boss& mech = SpawnBoss(BossType::HollowMech, 10);
  auto& ai = MindOf<MechaBossAI>(mech);
  // Equal minimum and maximum take the chance out of the cycle: 1 s shielded, then 3 s open.
  ai.invisibleMinDuration = ai.invisibleMaxDuration = 1;
  ai.invisibleMinInterval = ai.invisibleMaxInterval = 3;
  Pass(0.3f);
  ASSERT_TRUE(HealthOf(mech).IsInvulnerable());
  for (int hit = 0; hit < 3; ++hit) {
    HealthOf(mech).DealDamage(kSpecial);
    Pass(0.5f);
    EXPECT_EQ(StateOf(mech), "Disabled");
  }
  // Three specials of 1 point give 2 wounds, because the first met the shield. It still knocked
  // the mech out, and the next two landed unshielded.
  EXPECT_EQ(Wounds(mech), 2);

  ASSERT_TRUE(Await([&] { return ai.state == MechaBossAI::State::Enabled; }));
  int shielded = 0;
  // Eight seconds hold two cycles of 4 s, each with 60 shielded frames, so about 120 are expected.
  // A second cycle left running after the knockouts would push the count up.
  for (int frame = 0; frame < 8 * 60; ++frame, Step()) shielded += HealthOf(mech).IsInvulnerable();
  EXPECT_NEAR(shielded, 2 * 60, 4);
}

}  // namespace
}  // namespace brumax
