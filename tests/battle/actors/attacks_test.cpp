/*
 * These tests play attacks in a running engine and check who is hurt, by how much and when.
 * `AttackTest` gathers the hits on its targets in one list, which a test empties between blows to
 * judge each blow alone. The line effects at the end are checked by the points of their
 * `LineRenderer` as time passes.
 */
#include <gmock/gmock.h>

#include "battle/actors/attacks/area_attack.h"
#include "battle/actors/attacks/ranged_attack.h"
#include "battle/actors/health_controller.h"
#include "battle/common/tongue_line.h"
#include "battle/specials/line_effects.h"
#include "bench/allocations.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "support/bodies.h"
#include "support/engine_test.h"
#include "toolkit/overlap/overlap_checker.h"
#include "toolkit/pool/object_pool_manager.h"

namespace brumax {
namespace {

using namespace testing;

// Something to break that has no health, so striking it mustn't count as a success.
struct Crate : Component, IBreakable {
  void Break() override { ++breaks; }
  int breaks = 0;
};

struct AttackTest : EngineTest {
  void AddTarget(Vec2 at, int layer = 0) {
    auto& health = AddBlock(at, {1, 1}, layer).gameObject.AddComponent<HealthController>();
    // Far more health than the blows here take, so a target lives through the whole test and keeps
    // reporting through `OnHit`.
    health.SetUp(1000);
    health.OnHit.Add([this](DamageInfo hit) { hits.push_back(hit); });
  }
  std::vector<DamageInfo> hits;
};

TEST_F(AttackTest, AnAreaAttackRollsForEachTargetAndSucceedsOnceIfAnyHasHealth) {
  auto& attack = Spawn<AreaAttack>([](AreaAttack& a) {
    auto& area = a.gameObject.AddComponent<CircleOverlap>();
    area.size = 5;
    area.layerMask = LayerMask::All();
    a.damageMutiplier = 1.55f;
  });
  int successes = 0;
  attack.OnAttackSuccessful.Add([&](IHealth&) { ++successes; });
  const auto& crate = AddBlock({}, {1, 1}).gameObject.AddComponent<Crate>();
  attack.DoDamage();
  EXPECT_EQ(crate.breaks, 1);
  EXPECT_EQ(successes, 0);

  for (int i = 0; i < 8; ++i) AddTarget({});
  attack.DoDamage();
  // The exchange leaves `hits` empty, so the checks after the next blow see that blow alone.
  EXPECT_THAT(std::exchange(hits, {}), AllOf(SizeIs(8), Each(DamageInfo{15, false})));
  // Eight targets were hurt, yet the event came once for the blow, not once for each target.
  EXPECT_EQ(successes, 1);

  attack.SetUp(10, 5, 1);
  attack.DoDamage();
  EXPECT_THAT(hits, Each(FieldsAre(AllOf(Ge(16), Le(19)), true, DamageType::Normal)));
  // At least one hit differs from the first, which a single roll shared by the whole blow couldn't
  // give. With eight targets it's unlikely that separate rolls all come out the same.
  EXPECT_THAT(hits, Contains(Ne(hits.front())));
}

// As bench counts it: without listeners, a blow's query and hits allocate nothing.
TEST_F(AttackTest, AnAreaAttackAllocatesNothing) {
  if (!kCountsAllocations) GTEST_SKIP() << "the sanitizers' allocator counts nothing";
  auto& attack = Spawn<AreaAttack>([](AreaAttack& a) {
    auto& area = a.gameObject.AddComponent<CircleOverlap>();
    area.size = 3;
    area.layerMask = LayerMask::All();
  });
  std::vector<HealthController*> targets;
  for (int i = 0; i < 10; ++i) {
    targets.push_back(&AddBlock({}, {1, 1}).gameObject.AddComponent<HealthController>());
    targets.back()->SetUp(100);
  }
  // A step takes over the bodies' places, which the first query would otherwise do.
  engine->Frame(Time::kFixedDelta);
  EXPECT_EQ(CountAllocations([&] { attack.DoDamage(); }), 0);
  // Shows that the blow did land on every target; one that found nobody might allocate nothing
  // either.
  EXPECT_THAT(targets, Each(Pointee(Property(&HealthController::GetCurrentHealth, Lt(100)))));
}

TEST_F(AttackTest, AShotFliesTheWayItsOwnerFacesHurtsOneTargetAndReturnsASecondLater) {
  Spawn<ObjectPoolManager>();
  Ref<Projectile> shot;
  GameObject& owner = GameObject::Create("Owner");
  // The attack sits on a child, so the shot's way must come from the owner's scale, which the loop
  // below flips.
  auto& attack = owner.AddChild("Mouth").AddComponent<RangedAttack>();
  attack.projectilePrefab = {"Shot", [&](GameObject& object) {
                               object.AddComponent<RigidBody>().gravityScale = 0;
                               object.AddComponent<CircleCollider>().isTrigger = true;
                               shot = object.AddComponent<Projectile>();
                               // Layer 1 alone is attacked, so the target on layer 2 at x = 3 must
                               // be left unhurt.
                               shot->attackMask = LayerMask::Of({1});
                               shot->sprite = object.AddComponent<SpriteRenderer>();
                               shot->hitParticle = object.AddComponent<ParticleSystem>();
                               shot->destoryTime = 2;
                             }};
  AddTarget({3, 0}, 2);
  // On the attacked layer but without health: the shot must still reach the targets behind it.
  AddBlock({5, 0}, {1, 1}, 1);
  AddTarget({7, 0}, 1);
  // Two targets in the same spot, of which one shot may hurt only one.
  AddTarget({7, 0}, 1);

  // Facing 1 flies away from the targets and lasts the full `destoryTime` of 2 seconds. Facing -1
  // hits after about 0.3 seconds and is gone a second later, at 1.3. That case comes twice, to
  // show that one hit doesn't spoil the next shot.
  for (const auto& [facing, lifetime] : {std::pair{1.f, 2.f}, {-1.f, 1.3f}, {-1.f, 1.3f}}) {
    owner.transform.SetLocalScale({facing, 1, 0});
    attack.DoDamage();
    // The end is bracketed: for 1.3 the shot must still be active at 1.2 seconds and inactive at
    // 1.4.
    Pass(lifetime - 0.1f);
    EXPECT_TRUE(shot->gameObject.IsActive());
    Pass(0.2f);
    EXPECT_FALSE(shot->gameObject.IsActive());
    // The comparison serves as the vector's size: one hit of 10 when facing -1, none when facing
    // 1.
    EXPECT_EQ(std::exchange(hits, {}), std::vector<DamageInfo>(facing < 0, {10}));
  }
}

TEST_F(AttackTest, TheTongueGoesOutAndComesBack) {
  auto& line = Spawn<LineRenderer>();
  line.StartRoutine(FlickTongue(line, {-10, 0, 0}, 0.5f));
  // Half a second out and half a second back, looked at every quarter. The last 0 shows that it
  // stays in once it's back.
  for (float tip : {-5.f, -10.f, -5.f, 0.f, 0.f}) {
    Pass(0.25f);
    // The tip moves 20 units a second, so 0.7 allows for 0.035 seconds of travel.
    EXPECT_NEAR(line.points[1].x, tip, 0.7);
  }
  EXPECT_EQ(line.points[1], line.points[0]);
}

TEST_F(AttackTest, AJaggedLineKeepsItsEndsAndChangesOnSchedule) {
  auto& arc = Spawn<Eletricity>([](Eletricity& e) {
    e.gameObject.AddComponent<LineRenderer>();
    e.start = e.gameObject.AddChild("Start", {10, 0}).transform;
    e.end = e.gameObject.AddChild("End", {19, 0}).transform;
  });
  Step();
  const std::vector<Vec3> first = arc.m_LineRenderer->points;
  // The ends are 9 units apart and the line has ten points, so they lie about a unit from each
  // other.
  ASSERT_EQ(first.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    // `i % 9` is 0 for points 0 and 9 alone: the ends must be exact, while those between may stray
    // by half a unit.
    EXPECT_NEAR(first[i].x, 10 + i, i % 9 ? 0.5 : 0);
    EXPECT_NEAR(first[i].y, 0, i % 9 ? 0.5 : 0);
  }
  Pass(0.4f);
  EXPECT_EQ(arc.m_LineRenderer->points, first);
  Pass(0.2f);
  // The line held still for the first 0.4 seconds, so its next change falls within the 0.2 after
  // them.
  EXPECT_NE(arc.m_LineRenderer->points, first);
}

}  // namespace
}  // namespace brumax
