/*
 * Checks where transforms place their children under mirroring and scaling, what a change of
 * parent keeps, and whether angles survive a quaternion. World positions are compared through
 * Near, which allows for rounding.
 */
#include "support/engine_test.h"

namespace brumax {
namespace {

using Transforms = EngineTest;

testing::AssertionResult Near(Vec3 a, Vec3 b) {
  if (glm::distance(a, b) < 1e-3f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << a.x << ", " << a.y << ", " << a.z;
}

TEST_F(Transforms, BothWaysOfTurningMirrorAChildEvenWithNoDepth) {
  // A negative x scale and a half turn about y must mirror alike. With a z scale of 0 the full 3D
  // transform has no inverse, yet a world position must still convert to a local one.
  const std::pair<Vec3, Vec3> turns[] = {{{-2, 2, 0}, {0, 0, 0}}, {{2, 2, 0}, {0, 180, 0}}};
  for (const auto& [scale, angles] : turns) {
    GameObject& actor = GameObject::Create("Actor");
    Transform& arm = actor.AddChild("Arm", {1, 1}).transform;
    arm.SetLocalEulerAngles({0, 0, 90});
    actor.transform.SetPosition(Vec2(10, 0));
    actor.transform.SetLocalScale(scale);
    actor.transform.SetLocalEulerAngles(angles);

    // The local (1, 1) is doubled and mirrored to (-2, 2), then moved by 10 to (8, 2).
    EXPECT_TRUE(Near(arm.Position(), {8, 2, 0}));
    // The arm's quarter turn takes (1, 1) to (-1, 1), and its place makes that (0, 2). Doubled and
    // moved, it is (10, 4).
    EXPECT_TRUE(Near(Vec3(arm.ToWorld() * Vec2(1, 1), 0), {10, 4, 0}));
    EXPECT_LT(arm.ToWorld().Determinant(), 0);
    arm.SetPosition(Vec3(4, 6, 0));
    // (4, 6) less (10, 0) is (-6, 6), and dividing by (-2, 2) gives (3, 3).
    EXPECT_TRUE(Near(arm.LocalPosition(), {3, 3, 0}));
  }
}

TEST_F(Transforms, AChangeOfParentKeepsThePlaceAndTakesOnTheActivity) {
  GameObject& platform = GameObject::Create("Platform");
  platform.transform.SetLocalScale({-2, 2, 0});
  platform.transform.SetEulerAngles({0, 0, 30});
  platform.SetActive(false);
  GameObject& rider = GameObject::Create("Rider");
  rider.transform.SetPosition(Vec2(3, 4));
  rider.transform.SetEulerAngles({0, 0, 10});

  // First joins the mirrored, turned and inactive platform, then leaves it for no parent at all.
  for (Transform* parent : {&platform.transform, static_cast<Transform*>(nullptr)}) {
    rider.transform.SetParent(parent);
    // A point one unit along the rider's x axis, turned by 10 degrees, shows that place, angle and
    // size are all kept.
    EXPECT_TRUE(Near(rider.transform.TransformPoint({1, 0, 0}), {3.9848f, 4.1736f, 0}));
    EXPECT_EQ(rider.IsActiveInHierarchy(), !parent);
  }
}

TEST(Angles, SurviveTheRoundTripThroughAQuaternion) {
  // The angles are compared as plain numbers, so they are written in the form ToEuler returns,
  // such as 270 rather than -90.
  for (Vec3 angles : {Vec3(0, 180, 0), Vec3(0, 0, 270), Vec3(20, 200, 130), Vec3(310, 5, 0)}) {
    EXPECT_TRUE(Near(ToEuler(FromEuler(angles)), angles));
  }
}

}  // namespace
}  // namespace brumax
