/*
 * Takes grunts through death, pooling, chasing and patrol. Spawned grunts go back to the pool and
 * come out as the same object, so several checks look for state that survives from one life to the
 * next. The monster is the target throughout, and moving it or killing it is what makes a grunt
 * change its behaviour.
 */
#include "battle/enemies/grunts/enemy_body_part.h"
#include "battle/enemies/grunts/monster_ai.h"
#include "battle/enemies/grunts/skeleton_ai.h"
#include "content/cast/ring.h"

namespace brumax {
namespace {

using GruntTest = Ring;

TEST_F(GruntTest, ASkeletonDiesOnceLosesItsHeadAndComesBackWhole) {
  Enter();
  Monster& skeleton = SpawnGrunt("skeleton", 4, {20, 1});
  const GameObject& head = *skeleton.gameObject.GetComponent<SkeletonAI>()->headSprites.at(0);
  int kills = 0;
  // Adding IsDead() rather than 1 also checks that the skeleton already counts as dead when its
  // listeners are told.
  skeleton.OnEnemyKilled.Add([&](EnemyBase& dead, DamageInfo) { kills += dead.IsDead(); });
  Combat().DoNormalDamage(0);
  Pass(0.5f);
  // This blow reaches a corpse and must not report a second kill.
  Combat().DoNormalDamage(0);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(head.IsActive());
  EXPECT_GT(The<EnemyBodyPart>().transform.Position().y, 3);
  Pass(5);
  EXPECT_TRUE(GameObject::FindAll<EnemyBodyPart>().empty());
  EXPECT_NEAR(skeleton.transform.Position().y, 0, 0.02) << "the corpse lies on the ground";

  ObjectPoolManager::ReleaseObject(skeleton);
  // Getting the same address back proves reuse, which keeps the head reference and the kill
  // listener above valid for the second life.
  ASSERT_EQ(&SpawnGrunt("skeleton", 4, {20, 1}), &skeleton);
  Step();
  EXPECT_TRUE(head.IsActive());
  EXPECT_NE(StateOf(skeleton), "Die");
  Combat().DoNormalDamage(0);
  EXPECT_EQ(kills, 2);
}

TEST_F(GruntTest, AFastSkeletonHurriesOnlyWhileItChases) {
  Enter();
  const Monster& runner = SpawnGrunt("fast_skeleton", 10);
  EXPECT_EQ(AnimatorOf(runner).speed, 2);
  ASSERT_TRUE(Await([&] { return StateOf(runner) == "Attack"; }));
  const float stood = X(runner);
  player->transform.SetPosition(Vec2(-20, 0));
  Pass(0.4f);
  EXPECT_EQ(AnimatorOf(runner).speed, 1);
  // The prey is now far away, but the grunt may not slide along while its swing is still playing.
  EXPECT_EQ(X(runner), stood) << "it finishes its swing";
  Pass(0.4f);
  EXPECT_EQ(AnimatorOf(runner).speed, 2);
}

TEST_F(GruntTest, AnAttackersCountdownRunsOnlyInRangeAndWhileTheMonsterLives) {
  Enter();
  const Monster& brute = SpawnGrunt("brute", 14);
  std::vector<double> blows;
  HealthOf(*player).OnHit.Add([&](DamageInfo hit) {
    EXPECT_EQ(hit, DamageInfo{20});
    blows.push_back(Time::Now());
  });
  ASSERT_TRUE(Await([&] { return X(brute) < 6 && StateOf(brute) == "Idle"; }));
  const double arrived = Time::Now(), rate = brute.Data().attackRate;
  ASSERT_TRUE(Await([&] { return blows.size() == 2; }));
  // The first blow does not fall on arrival: the countdown starts only once the brute is in range.
  // Later blows are one attackRate apart.
  EXPECT_GT(blows[0] - arrived, 1);
  EXPECT_NEAR(blows[1] - blows[0], rate, 0.1);

  HealthOf(*player).DealDamage({500});
  Pass(1);
  // The wait is meant to run out. Five seconds pass without the brute leaving Idle, since its
  // target is dead.
  EXPECT_FALSE(Await([&] { return StateOf(brute) != "Idle"; }, 5));
}

TEST_F(GruntTest, ASentryPatrolsSpotsTheMonsterAndGivesUp) {
  Enter().transform.SetPosition(Vec2(-30, 0));
  const Monster& sentry = AddGrunt(*field, "sentry", {10, 0});
  const MonsterAI& ai = *sentry.gameObject.GetComponent<MonsterAI>();
  // The sentry starts at 10 and turns 5 units to either side, so its path runs between 5 and 15.
  for (const float turn : {5.f, 15.f, 5.f}) {
    EXPECT_TRUE(Await([&] { return std::abs(X(sentry) - turn) < 0.2f; }, 5));
  }
  player->transform.SetPosition(Vec2(13, 0));
  EXPECT_TRUE(Await([&] { return Wounds(*player) > 0; }, 4));
  player->transform.SetPosition(Vec2(-30, 0));
  Pass(0.5f);
  EXPECT_EQ(ai.state, MonsterAI::State::Patrol);
  EXPECT_EQ(StateOf(sentry), "Walk");
}

TEST_F(GruntTest, ASentryThatLeftFacingRightFacesItsPreyAtItsNextSpawn) {
  // Enter() runs once, before the loop. A sentry at -8 faces right towards the monster and is
  // released that way; the last spawn, at 8, has to turn left to land a blow.
  for (Enter(); const float x : {-8.f, -8.f, 8.f}) {
    Monster& sentry = SpawnGrunt("sentry", x);
    // The monster keeps its wounds from earlier passes, so each pass compares with its own
    // starting value.
    const int before = Wounds(*player);
    EXPECT_TRUE(Await([&] { return Wounds(*player) > before; }, 5)) << x;
    ObjectPoolManager::ReleaseObject(sentry);
  }
}

}  // namespace
}  // namespace brumax
