/*
 * The helpers for actors are tested on bare transforms and bodies without gravity, so that each
 * change of place or speed comes from the helper alone. Pushes are coroutines started on the body
 * and judged by the velocity they leave, first at the usual frame rate and then at others. The
 * searches work on places along the x axis.
 */
#include "battle/common/ai_utility.h"

#include "support/bodies.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

using AIUtilityTest = EngineTest;

RigidBody& AddFloater() {
  RigidBody& body = AddBody({});
  body.gravityScale = 0;
  return body;
}

// A pointer, since the searches take lists of pointers; the created object owns the transform.
Transform* PlaceAt(float x) {
  Transform& place = GameObject::Create("Place").transform;
  place.SetPosition(Vec2(x, 0));
  return &place;
}

TEST_F(AIUtilityTest, AnActorFacesLeftOnlyForATargetMoreThanHalfAUnitThatWay) {
  Transform& self = *PlaceAt(0);
  // At -0.5 the target isn't more than half a unit away, so the actor gets -2, as it does for one
  // on the right. The -1.5 after it checks that the actor turns back.
  for (const auto& [x, scale] : {std::pair{-0.6f, 2}, {-0.5f, -2}, {-1.5f, 2}, {3.f, -2}}) {
    AIUtility::LookAt2D(self, {x, 0}, 2);
    EXPECT_EQ(self.LocalScale(), Vec3(scale, 1, 1)) << x;
  }
}

TEST_F(AIUtilityTest, AStepIsOneFixedStepLongHoweverOftenItIsAskedFor) {
  const struct {
    float speed;
    bool flying;
    // Speed 5 for a fixed step of 0.02 seconds is 0.1 units. Flying splits it along (8, 6), which
    // has length 10, into 0.08 and 0.06; on foot all of it goes along x. A negative speed backs
    // away.
    Vec2 end;
  } steps[] = {{5, false, {0.1f, 0}}, {5, true, {0.08f, 0.06f}}, {-5, false, {-0.1f, 0}}};
  for (const auto& step : steps) {
    RigidBody& body = AddFloater();
    // Asked three times before the physics runs, the body must still go one step, not three.
    for (int i = 0; i < 3; ++i) AIUtility::MoveToPosition(body, {8, 6}, step.speed, step.flying);
    Step(4);
    EXPECT_LT(glm::distance(body.Position(), step.end), 1e-4);
    // The next body starts in the same place, so this one is taken out of its way.
    body.gameObject.SetActive(false);
  }
}

TEST_F(AIUtilityTest, PushesComeOnceAFrameAndNotDuringAPause) {
  RigidBody& body = AddFloater();
  Step();
  body.StartRoutine(AIUtility::KnockBack(body, 0.1f, 2, PlaceAt(-50)));
  Time::SetScale(0);
  // Thirty frames with time stopped; one push in each would add 60 to the speed.
  Step(30);
  Time::SetScale(1);
  Pass(0.3f);
  // 0.1 seconds at 60 frames a second are 6 impulses of 2, to the right, away from the place at
  // -50.
  EXPECT_NEAR(body.Velocity().x, 12, 1e-3);

  body.StartRoutine(AIUtility::KnockBack(body, {0, 1}, 5, 0.2f));
  Pass(0.3f);
  // This form leaves the body at rest: even the 12 from the push before is gone.
  EXPECT_EQ(body.Velocity(), Vec2());
  body.StartRoutine(AIUtility::AddVelocity(body, {-1, 0}, 2, 0.05f));
  Pass(0.3f);
  // 0.05 seconds are 3 impulses of 2 to the left.
  EXPECT_NEAR(body.Velocity().x, -6, 1e-3);
}

// Both pushes give as much at any frame rate as they do at 60 frames a second, one impulse a frame.
TEST_F(AIUtilityTest, PushesGiveTheSameAtAnyFrameRate) {
  const std::vector<float> rates[] = {{1.f / 15}, {1.f / 20}, {1.f / 30}, {0.05f, 0.007f, 0.031f}};
  for (const std::vector<float>& frames : rates) {
    SCOPED_TRACE(frames.size() > 1 ? "uneven" : std::to_string(std::lround(1 / frames[0])));
    RigidBody& body = AddFloater();
    // Plays whole frames, going through the list again and again, so it may run over by part of a
    // frame. The waits are longer than the pushes to leave room for that.
    const auto play = [&](float seconds) {
      for (size_t i = 0; seconds > 0; ++i) {
        engine->Frame(frames[i % frames.size()]);
        seconds -= frames[i % frames.size()];
      }
    };
    play(0.1f);
    body.StartRoutine(AIUtility::KnockBack(body, 0.1f, 2, PlaceAt(-50)));
    play(0.4f);
    EXPECT_NEAR(body.Velocity().x, 12, 1e-3);
    body.StartRoutine(AIUtility::AddVelocity(body, {-1, 0}, 2, 0.05f));
    play(0.4f);
    // The 12 from the knock back less 3 impulses of 2.
    EXPECT_NEAR(body.Velocity().x, 6, 1e-3);
    body.gameObject.SetActive(false);
  }
}

TEST_F(AIUtilityTest, SearchesKeepTheEarlierOfEqualsAndMayFindNothing) {
  const Transform& owner = *PlaceAt(0);
  const std::vector places{PlaceAt(3), PlaceAt(-3), PlaceAt(9), PlaceAt(-9)};
  // 3 and -3 are equally near, and 9 and -9 equally far; the one listed first wins.
  EXPECT_EQ(AIUtility::GetClosestPlayer(owner, places), places[0]);
  EXPECT_EQ(AIUtility::GetFurthestPlayer(owner, places), places[2]);
  EXPECT_EQ(AIUtility::GetClosestPlayer(owner, {}), nullptr);
  // A place at the owner's own spot is at distance 0, which doesn't count as furthest.
  EXPECT_EQ(AIUtility::GetFurthestPlayer(owner, {PlaceAt(0)}), nullptr);

  // The search takes any type with `IsAlive` and a `transform`, so this small one will do. The
  // dead one is nearer, at 3, and must be passed over for the living one at 9.
  struct Player {
    bool IsAlive() const { return alive; }
    Transform& transform;
    bool alive;
  } dead{*places[0], false}, living{*places[2], true};
  EXPECT_EQ(AIUtility::GetClosestAlivePlayer(owner, std::vector{&dead, &living}), &living);
}

}  // namespace
}  // namespace brumax
