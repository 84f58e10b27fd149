#include "toolkit/tween/tween_fixture.h"

namespace brumax {
namespace {

using Factories = TweenFixture;

TEST_F(Factories, EachAxisFactoryWritesItsOwnPartAndKeepsTheRest) {
  using Factory = TweenOf<float> (*)(Transform&, float, float);
  struct Case {
    Factory factory;
    float start;
    Vec3 position, scale;
  };
  target.transform.SetPosition(Vec3(10));
  for (const Case& c : std::initializer_list<Case>{
           {Zestor::ZestyScale, 1, {7, 7, 7}, {9, 9, 9}},
           {Zestor::ZestyScaleX, 1, {7, 7, 7}, {9, 8, 8}},
           {Zestor::ZestyScaleY, 2, {7, 7, 7}, {8, 9, 8}},
           {Zestor::ZestyScaleZ, 3, {7, 7, 7}, {8, 8, 9}},
           {Zestor::ZestyMoveX, 14, {-1, 7, 7}, {8, 8, 8}},
           {Zestor::ZestyMoveY, 15, {7, -1, 7}, {8, 8, 8}},
           {Zestor::ZestyMoveZ, 16, {7, 7, -1}, {8, 8, 8}},
           {Zestor::ZestyLocalMoveX, 4, {9, 7, 7}, {8, 8, 8}},
           {Zestor::ZestyLocalMoveY, 5, {7, 9, 7}, {8, 8, 8}},
           {Zestor::ZestyLocalMoveZ, 6, {7, 7, 9}, {8, 8, 8}},
       }) {
    Transform& child = target.AddChild("Child").transform;
    child.SetLocalScale({1, 2, 3});
    child.SetLocalPosition(Vec3(4, 5, 6));
    const auto tween = c.factory(child, 9, 1);
    EXPECT_EQ(tween->StartValue(), c.start);
    tween->Start();
    child.SetLocalPosition(Vec3(7));
    child.SetLocalScale(Vec3(8));
    Frames(3);
    EXPECT_EQ(child.LocalPosition(), c.position) << c.start;
    EXPECT_EQ(child.LocalScale(), c.scale) << c.start;
  }
}

TEST_F(Factories, WholeTransformFactoriesTellWorldFromLocal) {
  target.transform.SetPosition(Vec3(10, 0, 0));
  Transform& child = target.AddChild("Child").transform;
  Zestor::ZestyMove(child, {1, 2, 3}, 0)->Start();
  EXPECT_EQ(child.LocalPosition(), Vec3(-9, 2, 3));
  Zestor::ZestyLocalMove(child, {1, 2, 3}, 0)->Start();
  EXPECT_EQ(child.Position(), Vec3(11, 2, 3));

  target.transform.SetRotation(AboutZ(30));
  const std::pair<Tween, float> turns[] = {
      {Zestor::ZestyRotate(child, {0, 0, 50}, 0), 50},
      {Zestor::ZestyLocalRotate(child, {0, 0, 50}, 0), 80},
      {Zestor::ZestyRotateQuaternion(child, AboutZ(60), 0), 60},
      {Zestor::ZestyLocalRotateQuaternion(child, AboutZ(60), 0), 90},
  };
  for (const auto& [tween, degrees] : turns) {
    tween->Start();
    EXPECT_NEAR(child.EulerAngles().z, degrees, 1e-3);
  }
}

TEST_F(Factories, ADestroyedTransformEndsItsTweenAndIsLeftAloneByItsShake) {
  const Tween tween = Zestor::ZestyScale(target.transform, Vec3(2), 1)->Start();
  const CoroutineHandle shake = Zestor::ZestyShakeRotation(target.transform, 0.5f, {0, 0, 9});
  Destroy(target);
  Frames(5);
  EXPECT_TRUE(tween->IsFinished() && shake.IsDone());
}

}  // namespace
}  // namespace brumax
