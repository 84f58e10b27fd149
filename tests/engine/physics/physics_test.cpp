/*
 * Runs bodies, colliders and queries through the fixture's world and compares where things end up
 * and which contact hooks ran. Step advances by frames of 1/60 s, while the physics moves in steps
 * of 1/50 s, so a frame may hold no physics step; many expected values and tolerances follow from
 * that. Pass takes seconds. Queries are also made with no step in between, since they must see
 * changes to transforms at once.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "support/bodies.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

using testing::ElementsAre;

using PhysicsTest = EngineTest;

// Records by name, in order, the contact hooks that its object receives, and keeps the speed and
// normal of the latest hit. Exits run `react` as well as entries, and they run it inside the hook,
// so a test can destroy objects in the middle of a contact.
struct Witness : Component {
  void OnTriggerEnter(Collider& other) override { Saw("enter", other); }
  void OnTriggerExit(Collider& other) override { Saw("exit", other); }
  void OnCollisionEnter(const Collision& collision) override {
    speed = glm::length(collision.relativeVelocity);
    normal = collision.normal;
    Saw("hit", collision.collider);
  }
  void OnCollisionExit(const Collision& collision) override { Saw("part", collision.collider); }
  void Saw(const char* what, Collider& other) {
    seen.emplace_back(what);
    if (react) react(other);
  }

  std::vector<std::string> seen;
  std::function<void(Collider&)> react;
  float speed = 0;
  Vec2 normal;
};

void MakeTrigger(GameObject& object) { object.GetComponent<Collider>()->isTrigger = true; }

// The circle stands in for a point, so keep tested points more than its radius away from an edge.
bool IsAnythingAt(Vec2 point) { return Physics::OverlapCircle(point, 0.01f, LayerMask::All()); }

TEST_F(PhysicsTest, RunnersCrossSeamsWithAVerticalSpeedOfExactlyZero) {
  // The runners share layer 1 and must pass through each other, or they would not keep their
  // speeds.
  Physics::IgnoreLayerCollision(1, 1);
  // Forty blocks side by side, their tops at 0, reach from -41 to 39. A runner gets at most 9 + 9
  // * 2 = 27 from the middle.
  for (int i = -20; i < 20; ++i) AddBlock({i * 2.f, -1}, {2, 2});
  std::vector<std::pair<RigidBody*, float>> runners;
  for (int i = 0; i < 100; ++i) {
    runners.emplace_back(&AddBody({Random::Range(-9.f, 9.f), Random::Range(0.f, 2.f)}, 1),
                         Random::Range(-9.f, 9.f));
  }
  Pass(1.5f);
  for (auto [body, speed] : runners) body->SetVelocity({speed, 0});
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    for (auto [body, speed] : runners) {
      // Exactly zero, because catching on a seam would show first as a tiny hop.
      ASSERT_EQ(body->Velocity().y, 0);
      ASSERT_NEAR(body->Velocity().x, speed, 1e-3);
      ASSERT_NEAR(body->Position().y, 0, 0.016);
    }
  }
}

TEST_F(PhysicsTest, APositionMoveArrivesInOneStepUnlessAWallIsInTheWay) {
  AddFloor();
  // The wall's near face is at 20, so a body one unit wide stops with its centre at 19.5.
  AddBlock({20.5f, 5}, {1, 10});
  RigidBody& body = AddBody({0, 0});
  // Strong damping, which must not cut a move short.
  body.linearDamping = 10;
  const struct {
    float from, to, arrives;
  } moves[] = {{0, 0.1f, 0.1f}, {0, -0.9f, -0.9f},  {0, 5, 5},       {0, -30, -30},
               {17, 25, 19.5f}, {19.5f, 25, 19.5f}, {19.5f, 14, 14}, {19.2f, 20, 19.5f}};
  for (const auto& move : moves) {
    body.transform.SetPosition(Vec2(move.from, 0));
    Step(3);
    body.MovePosition({move.to, body.Position().y});
    // Two frames last 0.033 s, so they hold at least one physics step.
    Step(2);
    EXPECT_NEAR(body.Position().x, move.arrives, 0.02) << move.from << " to " << move.to;
    EXPECT_EQ(body.Velocity(), Vec2());
  }
}

TEST_F(PhysicsTest, ABodyMovedAlongXGoesOnFallingAndATeleportCancelsTheMove) {
  RigidBody& body = AddBody({0, 0});
  // Sixty frames hold only 50 physics steps. A second move asked for before the next step replaces
  // the first, so x grows by 50 * 0.1 = 5.
  for (int frame = 0; frame < 60; ++frame) {
    body.MovePosition(body.Position() + Vec2(0.1f, 0));
    Step();
  }
  EXPECT_NEAR(body.Position().x, 5, 0.11);
  EXPECT_NEAR(body.Position().y, -5, 0.2);

  // The teleport comes while the move is still waiting for its step, and must win.
  body.MovePosition({6, 0});
  body.transform.SetPosition(Vec2(-40, 0));
  Step(2);
  EXPECT_EQ(body.Position().x, -40);
}

TEST_F(PhysicsTest, ABodyIsDrawnEvenlyBetweenStepsEvenWhileItTurnsRound) {
  RigidBody& body = AddBody({0, 0});
  body.gravityScale = 0;
  body.SetVelocity({6, 0});
  Step(3);
  for (int frame = 0; frame < 30; ++frame) {
    const float before = body.transform.Position().x;
    body.transform.SetLocalScale({frame % 2 ? 1 : -1, 1, 0});
    Step();
    // The physics alone would go 6 / 50 = 0.12 in some frames and nothing in others; the drawn
    // position must advance 6 / 60 in each, although the scale flips every time.
    ASSERT_NEAR(body.transform.Position().x - before, 0.1, 1e-3);
  }
}

TEST_F(PhysicsTest, CollidersFollowScaleTurnAndParentWithinTheFrame) {
  RigidBody& body = AddBody({0, 0}, 0, [](GameObject& object) {
    object.AddChild("Fist", {3, 0}).AddComponent<CircleCollider>().offset = {1, 0};
  });
  EXPECT_TRUE(IsAnythingAt({4, 0}));
  body.transform.SetLocalScale({-2, 2, 0});
  EXPECT_FALSE(IsAnythingAt({4, 0}));
  // The circle's centre goes from 3 + 1 = 4 to -8. The point is 0.9 away from it, so it also tests
  // that the radius grew.
  EXPECT_TRUE(IsAnythingAt({-8.9f, 0}));
  // Half a turn about the y axis mirrors x once more, which puts the centre at 100 + 8.
  body.transform.SetEulerAngles({0, 180, 0});
  body.transform.SetPosition(Vec2(100, 0));
  EXPECT_TRUE(IsAnythingAt({108.9f, 0}));

  Pass(1);
  EXPECT_TRUE(IsAnythingAt(body.Position() + Vec2(8, 0))) << "the fist falls with the body";
  body.transform.Find("Fist")->gameObject.SetActive(false);
  EXPECT_FALSE(IsAnythingAt(body.Position() + Vec2(8, 0)));
}

TEST_F(PhysicsTest, CapsulesAndConcavePolygonsHaveTheirShapeAndCountOnce) {
  Spawn<PolygonCollider>([](PolygonCollider& cup) {
    cup.points = {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}};
  });
  auto& capsule = Spawn<CapsuleCollider>([](CapsuleCollider& c) {
    c.size = {2, 6};
    c.offset = {10, 0};
  });
  EXPECT_TRUE(IsAnythingAt({0.5f, 2.5f}));
  // In the hollow of the cup, which a convex hull would fill.
  EXPECT_FALSE(IsAnythingAt({1.5f, 2}));
  EXPECT_TRUE(IsAnythingAt({10, 2.9f}));
  // Inside the capsule's bounding box but outside its round end: 0.9 across and 0.9 up from the
  // end's centre at (10, 2) is 1.27, more than the radius of 1.
  EXPECT_FALSE(IsAnythingAt({10.9f, 2.9f}));

  std::array<Collider*, 8> found{};
  EXPECT_EQ(Physics::OverlapBox({}, {50, 50}, 0, LayerMask::All(), found), 2);
  // A disabled collider can still serve as the shape of a query. Moved to the origin it overlaps
  // the cup's left wall, and it does not count itself.
  capsule.SetEnabled(false);
  capsule.offset = {};
  EXPECT_EQ(Physics::OverlapCollider(capsule, LayerMask::All(), found), 1);
  EXPECT_EQ(Physics::OverlapCollider(capsule, LayerMask::Of({5}), found), 0);
}

TEST_F(PhysicsTest, CastsFindTheNearestColliderOnTheirLayers) {
  // The farther block is added first, so that the order of creation cannot pass for nearness.
  AddBlock({9, 0}, {2, 2});
  BoxCollider& near = AddBlock({5, 0}, {2, 2});
  AddBlock({2, 0}, {1, 1}, 3);
  const LayerMask mask = LayerMask::Of({0});

  const auto hit = Physics::Raycast({}, {1, 0}, 20, mask);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &near);
  EXPECT_NEAR(hit->point.x, 4, 0.01);
  EXPECT_NEAR(hit->normal.x, -1, 0.01);
  EXPECT_FALSE(Physics::Raycast({}, {1, 0}, 3.9f, mask));
  EXPECT_FALSE(Physics::Raycast({0, 1.4f}, {1, 0}, 20, mask));
  // The ray passes over the block's top at 1, but the box reaches down to 0.9. Its front starts at
  // 0.5 and meets the face at 4 after 3.5.
  EXPECT_NEAR(Physics::BoxCast({0, 1.4f}, {1, 1}, 0, {1, 0}, 20, mask)->distance, 3.5, 0.01);
  // A ray that starts inside a collider hits it at once.
  EXPECT_EQ(Physics::Raycast({5, 0}, {0, 1}, 1, mask)->distance, 0);
}

TEST_F(PhysicsTest, ATriggerNoticesSceneryAndKinematicBodiesOncePerVisit) {
  BoxCollider& zone = AddBlock({}, {2, 2}, 0, MakeTrigger);
  auto& atZone = zone.gameObject.AddComponent<Witness>();
  RigidBody& visitor = AddBody({-3, 0});
  visitor.bodyType = BodyType::Kinematic;
  auto& atVisitor = visitor.gameObject.AddComponent<Witness>();
  Step(2);
  // From -3 to 3 in a second, right through the zone.
  visitor.SetVelocity({6, 0});
  Pass(1);
  EXPECT_THAT(atVisitor.seen, ElementsAre("enter", "exit"));

  BoxCollider& scenery = AddBlock({}, {1, 1});
  Step(4);
  // Switching a collider off inside the zone counts as leaving it, while the block on an ignored
  // layer adds no entry at all.
  scenery.SetEnabled(false);
  Physics::IgnoreLayerCollision(0, 2);
  AddBlock({}, {1, 1}, 2);
  Step(4);
  EXPECT_THAT(atZone.seen, ElementsAre("enter", "exit", "enter", "exit"));
}

TEST_F(PhysicsTest, ACollisionIsReportedOnceWithItsSpeedAndEndsWhenTheLayersPart) {
  AddFloor(1);
  RigidBody& body = AddBody({0, 5});
  auto& witness = body.gameObject.AddComponent<Witness>();
  Pass(1.5f);
  // Mirroring a resting body must not end its contact and report a second hit.
  body.transform.SetLocalScale({-1, 1, 0});
  Pass(0.2f);
  EXPECT_THAT(witness.seen, ElementsAre("hit"));
  // A fall of 5 units gives the square root of 2 * 9.81 * 5, about 9.9.
  EXPECT_NEAR(witness.speed, 9.9, 0.3);
  EXPECT_NEAR(witness.normal.y, 1, 1e-3);

  Physics::IgnoreLayerCollision(0, 1);
  Pass(1);
  EXPECT_THAT(witness.seen, ElementsAre("hit", "part"));
  EXPECT_LT(body.Position().y, -3);
}

TEST_F(PhysicsTest, AContactHookMayDestroyEitherSide) {
  for (const bool itself : {true, false}) {
    const Ref<BoxCollider> shot = AddBlock({}, {4, 4}, 0, MakeTrigger);
    const Ref<RigidBody> targets[] = {AddBody({-1, 0}), AddBody({1, 0})};
    int hits = 0;
    shot->gameObject.AddComponent<Witness>().react = [&](Collider& other) {
      ++hits;
      Destroy(itself ? shot->gameObject : other.gameObject);
    };
    Step(3);
    // A zone that destroys itself at the first target must not hear of the second. Otherwise it
    // hears of both, and as exits would also be counted, destroying a target must not raise one
    // here.
    EXPECT_EQ(hits, itself ? 1 : 2);
    EXPECT_EQ(!shot, itself);
    EXPECT_EQ(!targets[0] && !targets[1], !itself);
    engine->Open("First");
  }
}

TEST_F(PhysicsTest, ForcesRespectMassAndAReactivatedBodyStartsAtRest) {
  RigidBody& body = AddBody({0, 0}, 0, [](GameObject& object) {
    auto& settings = *object.GetComponent<RigidBody>();
    settings.mass = 2;
    settings.gravityScale = 0;
    settings.freezeRotation = false;
  });
  body.AddImpulse({4, 0});
  body.AddForce({0, 100});
  body.AddTorque(10);
  Pass(0.5f);
  // The impulse acts at once: 4 / 2 = 2. The force lasts a single step: 100 / 2 * 0.02 = 1.
  EXPECT_NEAR(body.Velocity().x, 2, 1e-3);
  EXPECT_NEAR(body.Velocity().y, 1, 1e-3);
  EXPECT_GT(body.transform.EulerAngles().z, 10);

  body.gameObject.SetActive(false);
  body.gameObject.SetActive(true);
  body.transform.SetPosition(Vec2(50, 0));
  body.transform.SetRotation({});
  Pass(0.5f);
  EXPECT_EQ(body.transform.Position2D(), Vec2(50, 0));
  // Near the upper corner of the upright box, which any spin left over from before would have
  // turned away.
  EXPECT_TRUE(IsAnythingAt({50.45f, 0.95f}));
}

TEST_F(PhysicsTest, ABodyUnderAMovingParentIsCarriedAndKeepsItsOwnSpeed) {
  Transform& platform = GameObject::Create("Platform").transform;
  RigidBody& rider = AddBody({0, 0});
  rider.gravityScale = 0;
  rider.SetVelocity({3, 0});
  rider.transform.SetParent(&platform);
  for (int frame = 1; frame <= 60; ++frame) {
    platform.SetPosition(Vec2(frame / 6.f, 0));
    Step();
  }
  // The platform carries it 10 and its own speed adds 3; the tolerance is about one step of that
  // speed, 0.06.
  EXPECT_NEAR(rider.Position().x, 13, 0.07);
}

}  // namespace
}  // namespace brumax
