/*
 * Checks how enemies spawn, choose targets, strike, die and return in a coop match. They come from
 * the spawner, from Bring or from the peer, and are hurt by direct calls, by the peer's calls or
 * by our avatar's special. Tests shorten or stretch the delays in the components' public fields,
 * then let time pass and compare health, states and the calls that the peer heard.
 */
#include "engine/anim/animator.h"
#include "engine/ui/ui_text.h"
#include "multiplayer/actors/attacks/mp_zorvath_beam.h"
#include "multiplayer/actors/enemies/mp_boss.h"
#include "multiplayer/actors/enemies/mp_enemy_ai.h"
#include "multiplayer/match/mp_coop_manager.h"
#include "multiplayer/match/mp_enemy_spawner.h"
#include "multiplayer/match_test.h"

namespace brumax {
namespace {

using testing::SizeIs;

class NetworkEnemyTest : public MatchTest {
 protected:
  static MP_EnemySpawner& Spawner() { return *MP_EnemySpawner::Instance(); }

  // That far to the right of our avatar.
  template <typename T>
  T& Bring(const std::string& name, float offset) {
    // A negative offset puts the enemy on the left.
    const Vec3 place(Own().transform.Position().x + offset, 0, 0);
    GameObject& enemy = *Network::Views().Instantiate(name, place);
    Settle();
    return Part<T>(enemy);
  }
};

TEST_F(NetworkEnemyTest, TheSpawnerKeepsItsCapCountsKillsAndReusesTheDeadStronger) {
  Begin(kCoopScene);
  Spawner().maxEnemyInScene = 2;
  Spawner().minionSpawnDelay = 0.2f;
  Spawner().StartSpawning();
  // A second at 0.2 a spawn would leave time for more than two, so it is the cap that stops it.
  Play(1);
  ASSERT_THAT(Spawner().activeSpawnedEnemies, SizeIs(2));

  MP_EnemyBase& minion = *Spawner().activeSpawnedEnemies[0];
  peer.Call(ViewOf(minion.gameObject), calls::kTakeDamage, {9999.f, true});
  // The second deadly blow hits a minion that is already dying and must not count as another kill.
  peer.Call(ViewOf(minion.gameObject), calls::kTakeDamage, {9999.f, true});
  Settle();
  const float x = minion.transform.Position().x;
  Play(0.8f);
  EXPECT_NEAR(minion.transform.Position().x, x, 0.01f) << "the dead don't walk";
  // The kill is reported when the dying ends, not when the blow lands: nothing yet after 0.8, and
  // one kill 0.5 later.
  EXPECT_THAT(peer.Heard(calls::kMinionKills), SizeIs(0));
  Play(0.5f);
  EXPECT_THAT(peer.Heard(calls::kMinionKills), testing::ElementsAre(NetValues{1}));
  EXPECT_THAT(peer.Heard(calls::kRespawn), SizeIs(1));
  // Our avatar and two minions. The dead minion came back through a respawn call on the same
  // object, so there is no fourth spawn.
  EXPECT_THAT(peer.spawns, SizeIs(3));
  EXPECT_TRUE(minion.IsActiveAndEnabled());
  EXPECT_GT(minion.GetHealth(), minion.enemyData.health);

  Spawner().bossSpawnDelay = 1;
  Play(4);
  EXPECT_THAT(peer.spawns, SizeIs(4)) << "one boss at a time";
  auto& boss = Part<MP_Boss>(Spawner().activeSpawnedEnemies.back()->gameObject);
  boss.TakeDamage(99999, false);
  // The boss is reused like the minions, so this reference stays good: it is switched off first
  // and then seen chasing again.
  Await([&] { return !boss.IsActiveAndEnabled(); });
  EXPECT_EQ(MP_COOPManager::GetInstance()->bossKillCounterDisplay->text, "Boss kills: 1");
  Await([&] { return boss.state == MP_Boss::State::Chase; });
  EXPECT_TRUE(boss.enemyBody->IsActiveInHierarchy() && boss.enemyUI->IsActive());
}

TEST_F(NetworkEnemyTest, ACopyThatIsStillDyingSurvivesItsReturn) {
  Begin(kCoopScene, kBramok, /*asMaster=*/false);
  peer.Spawn(peer.View(2), "skeleton");
  peer.Call(peer.View(2), calls::kTakeDamage, {9999.f, false});
  Play(0.5f);
  // The return arrives 0.5 into the dying. The second that follows gives the end of that death
  // time to come due, and it must not switch off or empty the revived copy.
  peer.Call(peer.View(2), calls::kRespawn, {Vec2(-20, 0)});
  Play(1);
  const auto& minion = Part<MP_EnemyAI>(Network::Views().Find(peer.View(2))->gameObject);
  EXPECT_TRUE(minion.IsActiveAndEnabled());
  EXPECT_GT(minion.GetHealth(), 0);
}

TEST_F(NetworkEnemyTest, AMinionGoesForTheNearestLivingAvatar) {
  Begin(kCoopScene);
  auto& minion = Bring<MP_EnemyAI>("skeleton", 18);
  const auto target = [&] {
    // Gives the minion time to choose again after each change.
    Settle();
    return &minion.Target()->gameObject;
  };
  EXPECT_EQ(target(), &Other());
  Part<MP_Player>(Other()).isDead = true;
  EXPECT_EQ(target(), &Own());
  Part<MP_Player>(Own()).isDead = true;
  // With both dead, the choice falls back to the nearest one.
  EXPECT_EQ(target(), &Other());
  Part<MP_Player>(Own()).isDead = false;
  peer.client.LeaveRoom();
  EXPECT_EQ(target(), &Own());
}

class ReachTest : public NetworkEnemyTest, public testing::WithParamInterface<int> {};

TEST_P(ReachTest, EveryEnemyLandsItsBlowFromEitherSide) {
  Begin(kCoopScene, Pick(GetParam()));
  // With the peer gone, our avatar is the only one left to strike.
  peer.client.LeaveRoom();
  auto& health = Part<MP_PlayerHealth>(Own());
  for (const EnemyPrefab& prefab : Spawner().enemyPrefab) {
    for (const float offset : {-9.f, 9.f}) {
      health.currentHealth = health.maxHealth;
      auto& enemy = Bring<MP_EnemyBase>(prefab.recipe.Name(), offset);
      // The cast gives null for minions. A boss has its special put off, so that the loss equals
      // its plain damage.
      if (auto* boss = dynamic_cast<MP_Boss*>(&enemy)) boss->specialAttackDuration = 999;
      // Stops at the first loss, so that a second blow isn't added to it, and gives up after 100
      // tries.
      for (int i = 0; i < 100 && HealthLostBy(Own()) == 0; ++i) Settle();
      EXPECT_EQ(HealthLostBy(Own()), enemy.damage) << prefab.recipe.Name() << " from " << offset;
      Network::Views().Destroy(enemy.gameObject);
      Play(1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Avatars, ReachTest, testing::Range(0, 3));

TEST_F(NetworkEnemyTest, ABeamKillsMinionsAndStunsTheBoss) {
  Begin(kCoopScene, kZorvath);
  // Turns the avatar left, towards the enemies placed at -8 and -11.
  Press("a");
  auto& minion = Bring<MP_EnemyAI>("brute", -8);
  auto& boss = Bring<MP_Boss>("Marrowmaw", -11);
  Part<MP_Player>(Own()).specialAttackReady = true;
  Press("e");
  Play(1);
  EXPECT_EQ(minion.GetHealth(), 0);
  // The beam hits the boss exactly three times, yet the stun is sent only once.
  EXPECT_EQ(boss.GetHealth(), boss.enemyData.health - 3 * Part<MP_ZorvathBeam>(Own()).damage);
  EXPECT_THAT(peer.Heard(calls::kStunBoss), SizeIs(1));
  Play(boss.stunDuration - 0.5f);
  EXPECT_TRUE(boss.animator->IsInState("Stunned"));
  EXPECT_EQ(boss.state, MP_Boss::State::Stuned);
  Await([&] { return boss.state != MP_Boss::State::Stuned; });
}

TEST_F(NetworkEnemyTest, ABossThatIsKeptChasingUsesItsSpecial) {
  Begin(kCoopScene);
  peer.client.LeaveRoom();
  for (const auto& [name, factor, pulls] :
       {std::tuple{"Marrowmaw", 1.f, true}, {"VoidHydra", 2.f, false}}) {
    // Read anew for each boss, since the one before has already cost health and may have moved the
    // avatar.
    const float x = Own().transform.Position().x, lost = HealthLostBy(Own());
    auto& boss = Bring<MP_Boss>(name, 12);
    // Unable to walk, the boss stays 12 away and goes on chasing until its special is due.
    boss.moveSpeed = 0;
    Await([&] { return boss.animator->IsInState("Special Attack"); });
    // Needs the wait before it: until the special begins, this condition already holds.
    Await([&] { return !boss.animator->IsInState("Special Attack"); });
    EXPECT_EQ(HealthLostBy(Own()) - lost, factor * boss.damage) << name;
    EXPECT_EQ(Own().transform.Position().x > x + 3, pulls) << name;
    Network::Views().Destroy(boss.gameObject);
  }
}

}  // namespace
}  // namespace brumax
