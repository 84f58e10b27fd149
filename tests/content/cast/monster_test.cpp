/*
 * Plays monsters through simulated keys and direct calls, and checks movement, the combo, the
 * special meter, the specials, and death and respawn. Enter sets up the ring and its player; what
 * happens next is read from animator states, wounds and health events. Keys that are held stay
 * down until released, which several tests use to show that an action blocks walking.
 */
#include "battle/layers.h"
#include "battle/specials/zorvath_beam.h"
#include "content/cast/ring.h"
#include "content/templates/cast/figure.h"
#include "engine/core/random.h"

namespace brumax {
namespace {

using MonsterTest = Ring;

TEST_F(MonsterTest, AJumpGoesThroughItsStatesAndCannotBeRepeatedAtOnce) {
  const auto& movement = Enter().GetCharacterMovementController();
  std::vector<std::string> states;
  AnimatorOf(*player).onStateEntered.Add([&] { states.push_back(StateOf(*player)); });
  Press("space");
  Pass(0.45f);
  EXPECT_GT(player->transform.Position().y, 4.5);
  // Both presses come in mid-air. A second jump or an attack would add a state to the list checked
  // at the end.
  Press("space");
  Press("q");
  ASSERT_TRUE(Await([&] { return movement.GetJumpState() == JumpState::End; }));
  Step(2);
  // The monster has only just landed, so this press must not start another jump; the list would
  // otherwise continue after Idle 1.
  Press("space");
  Pass(0.5f);
  EXPECT_THAT(states, testing::ElementsAre("Jump Start", "Jump Falling", "Jump Land", "Idle 1"));
  EXPECT_NEAR(player->transform.Position().y, 0, 0.02);
}

TEST_F(MonsterTest, AnAttackRootsItIgnoresFurtherPressesAndAdvancesTheCombo) {
  Enter();
  // The key stays down through the whole test, so the monster would move during an attack if the
  // attack did not root it.
  HoldKey("a", true);
  Pass(0.5f);
  EXPECT_EQ(player->GetCharacterMovementController().GetFacingDirection(), FacingDirection::Left);
  for (const char* attack : {"Attack 1", "Attack 2", "Attack 3", "Attack 1"}) {
    Press("q");
    Step(4);
    const float stood = X(*player);
    // This press falls inside the running attack. If it were queued or moved the combo on, the
    // next pass would not find the next attack in the list.
    Press("q");
    Pass(0.3f);
    EXPECT_EQ(StateOf(*player), attack);
    EXPECT_EQ(X(*player), stood);
    EXPECT_TRUE(Await([&] { return StateOf(*player) == "Walk"; }, 1));
  }
}

TEST_F(MonsterTest, TheMeterGainsOncePerLandedBlowAndIsReadyOnce) {
  Enter("Bramok", 10000);
  // With the gain over time switched off, blows are the only thing left that can fill the meter.
  Combat().specialAttackIncPerSec = 0;
  Combat().SpecialAttackSuccessFul();
  float fill = -1;
  std::vector<bool> ready;
  Combat().OnSpecialAttackAmountChanged.Add([&](float share) { fill = share; });
  Combat().OnSpecialAttackReady.Add([&](bool isReady) { ready.push_back(isReady); });
  // Nothing is in reach yet, so this blow gains nothing. The next one hits four brutes at once and
  // still gains a single step, 1 of 20.
  Combat().DoNormalDamage(0);
  for (int i = 0; i < 4; ++i) SpawnGrunt("brute", 4);
  Combat().DoNormalDamage(0);
  // The meter is nearly empty, so the key must do nothing and no ready event may follow.
  Press("e");
  EXPECT_FLOAT_EQ(fill, 1.f / 20);
  EXPECT_TRUE(ready.empty());

  UseSpecial();
  EXPECT_EQ(ready, (std::vector{true, false}));
  EXPECT_TRUE(HealthOf(*player).IsInvulnerable());
  Pass(1.5f);
  EXPECT_FALSE(HealthOf(*player).IsInvulnerable());
}

TEST_F(MonsterTest, EverySpecialDealsTwiceTheFirstDamageAheadAndStunsABoss) {
  for (const auto& monster : roster) {
    for (const float side : {1.f, -1.f}) {
      SCOPED_TRACE(fmt::format("{} facing {}", monster->ID, side));
      // The figure is drawn facing left, so facing right takes an x scale of -1, which is -side
      // for the positive side.
      Enter(monster->ID).transform.SetLocalScale({-side, 1, 1});
      Combat().IncreaseDamage(5);
      Boss& boss = SpawnBoss(BossType::Bramok, side * 10);
      const Monster& behind = SpawnGrunt("brute", side * -14);
      std::vector<DamageInfo> hits;
      HealthOf(boss).OnHit.Add([&](DamageInfo hit) { hits.push_back(hit); });
      UseSpecial();
      Pass(2.1f);
      // Each also matches an empty list, so the next check would prove nothing without this one.
      EXPECT_FALSE(hits.empty());
      EXPECT_THAT(hits, testing::Each(DamageInfo{60, true, DamageType::Special}));
      EXPECT_TRUE(boss.isStuned);
      EXPECT_EQ(Wounds(behind), 0);
      EXPECT_FALSE(Combat().specialDamageZone->IsActive());
    }
  }
}

TEST_F(MonsterTest, ALastingBeamStrikesAtItsIntervalAtAnyFrameRate) {
  // None of the steady rates divides 0.35 s evenly, which makes a drifting timer visible. At 1/15
  // s, restarting the interval at the late frame would space the strikes 0.4 s apart and give 8
  // instead of 9.
  const std::vector<float> rates[] = {
      {1.f / 60}, {1.f / 15}, {1.f / 20}, {1.f / 30}, {1.f / 60, 1.f / 15, 1.f / 24, 1.f / 41}};
  for (const std::vector<float>& frames : rates) {
    SCOPED_TRACE(frames.size() > 1 ? "uneven" : std::to_string(std::lround(1 / frames[0])));
    Enter();
    const Monster& grunt = SpawnGrunt("brute", 5, {100000, 0});
    int strikes = 0;
    HealthOf(grunt).OnHit.Add([&](DamageInfo) { ++strikes; });
    GameObject::Build("Beam", &field->transform, [](GameObject& beam) {
      auto& special = beam.AddComponent<ZorvathBeam>();
      special.beamCollider = AddQueryArea(beam, {{0, 0}, {10, 4}});
      special.attackMask = LayerMask::Of({layers::kEnemy});
      special.maxHit = 1;
      special.continuousDamage = true;
      special.updateInterval = 0.35f;
    });
    const double end = Time::Now() + 3;
    for (size_t frame = 0; !Time::HasReached(Time::Now(), end); ++frame) {
      engine->Frame(frames[frame % frames.size()]);
    }
    // Strikes fall due at 0, 0.35 and so on up to 2.8 s, which makes nine; the tenth would come at
    // 3.15 s.
    EXPECT_EQ(strikes, 9) << "at once, and then every 0.35 s for 3 s";
  }
}

TEST_F(MonsterTest, TheTongueKillsGruntsAndDragsInAnyBossButTheDragon) {
  // Zorvath is dragged from 13 to 6, while the dragon must still be at 13.
  for (const auto& [type, endsAt] : {std::pair{BossType::Zorvath, 6}, {BossType::Dragon, 13}}) {
    Enter("Marrowmaw");
    Boss& boss = SpawnBoss(type, 13);
    const Monster& grunt = SpawnGrunt("brute", 9);
    UseSpecial();
    Pass(1.3f);
    EXPECT_TRUE(grunt.IsDead());
    EXPECT_NEAR(X(grunt), 4, 0.01);
    EXPECT_NEAR(X(boss), endsAt, 0.01);
  }
}

TEST_F(MonsterTest, APulledGruntStaysFrozenUntilItsNextSpawn) {
  Enter("Tolvek");
  Monster& grunt = SpawnGrunt("skeleton", -9);
  UseSpecial();
  Pass(6);
  EXPECT_NEAR(X(grunt), 4, 0.01);
  // Six seconds after the pull the skeleton stands next to the monster without attacking.
  EXPECT_EQ(StateOf(grunt), "Idle");
  EXPECT_EQ(Wounds(*player), 0);

  ObjectPoolManager::ReleaseObject(grunt);
  EXPECT_EQ(&SpawnGrunt("skeleton", -9), &grunt);
  // The grunt is the same pooled object, so a wound here means that the freeze was lifted by the
  // respawn.
  EXPECT_TRUE(Await([&] { return Wounds(*player) > 0; }));
}

TEST_F(MonsterTest, DeathHoldsUntilARespawnWhichShieldsForFiveSeconds) {
  Enter("Bramok", 149.9f);
  Press("q");
  // The monster dies in mid-attack with a direction key going down after it. Neither that key nor
  // the later press may move it or change its state.
  HealthOf(*player).DealDamage({500});
  HoldKey("d", true);
  Pass(2);
  Press("q");
  EXPECT_EQ(StateOf(*player), "Die");
  EXPECT_EQ(X(*player), 0);

  player->StartRoutine(player->Respawn());
  Pass(4.9f);
  // Respawning refills the health to 149, the whole part of the 149.9 it entered with.
  EXPECT_EQ(HealthOf(*player).GetCurrentHealth(), 149);
  EXPECT_TRUE(HealthOf(*player).IsInvulnerable());
  // The key held since before the respawn still counts, so the monster walks off without a new
  // press. The shield is checked at 4.9 and 5.1 s to bracket its five seconds.
  EXPECT_GT(X(*player), 20);
  Pass(0.2f);
  EXPECT_FALSE(HealthOf(*player).IsInvulnerable());
}

TEST_F(MonsterTest, AMonsterKilledInMidBlowIsSeenToGetUp) {
  Enter("Bramok", 100);
  Press("q");
  HealthOf(*player).DealDamage({500});
  Pass(2);
  player->StartRoutine(player->Respawn());
  Pass(0.9f);
  // The interrupted blow must not hide the Stand animation, which has to play before the idle one.
  EXPECT_EQ(StateOf(*player), "Stand");
  Pass(0.4f);
  EXPECT_EQ(StateOf(*player), "Idle 1");
}

TEST_F(MonsterTest, NoMashingOfKeysLeavesAMonsterStuckOrOffTheField) {
  // A fixed seed makes the same key sequence come up on each run, so a failure can be repeated.
  RandomStream dice(7);
  const std::array<std::string, 5> keys = {"a", "d", "space", "q", "e"};
  for (const auto& monster : roster) {
    SCOPED_TRACE(monster->ID);
    Enter(monster->ID, 1e6).transform.SetPosition(Vec2(-34, 0));
    Combat().specialAttackIncPerSec = 4;
    // With a million health each, the bosses outlast the mashing and keep pressing the monster
    // from the right.
    const std::array bosses{&SpawnBoss(BossType::Marrowmaw, -25, {1000000, 1}),
                            &SpawnBoss(BossType::Bramok, -20, {1000000, 1})};
    for (int press = 0; press < 600; ++press) {
      // The upper bound of Range is exclusive: the index runs from 0 to 4, and the second draw
      // gives 0 or 1 for release or hold.
      HoldKey(keys[dice.Range(0, 5)], dice.Range(0, 2));
      Step(dice.Range(1, 6));
      ASSERT_LT(std::abs(X(*player)), 40);
      ASSERT_GT(player->transform.Position().y, -0.4);
    }
    // Keys may still be down after the last draw and would keep the monster from coming to rest.
    for (const std::string& key : keys) HoldKey(key, false);
    for (Boss* boss : bosses) {
      // The bosses have to be fighting still, so the mashing may not have left them stuck either.
      // They are then switched off so that the monster can settle into Idle.
      EXPECT_TRUE(Await([&] { return StateOf(*boss).starts_with("Attack"); }));
      boss->gameObject.SetActive(false);
    }
    Pass(3);
    EXPECT_THAT(StateOf(*player), testing::StartsWith("Idle"));
    EXPECT_FALSE(HealthOf(*player).IsInvulnerable());
  }
}

}  // namespace
}  // namespace brumax
