/*
 * Checks where overlap checkers look and what their listeners hear. Each test changes a checker's
 * transform or settings and queries again; TargetInRange only answers, while DetectOverlap also
 * calls the listeners.
 */
#include "support/bodies.h"
#include "support/engine_test.h"
#include "toolkit/overlap/overlap_checker.h"

namespace brumax {
namespace {

using OverlapTest = EngineTest;

TEST_F(OverlapTest, TheOffsetTurnsWithTheObjectAndMirrorsByDirection) {
  auto& checker = Spawn<CircleOverlap>([](CircleOverlap& c) { c.localOffset = {1, 0}; });
  checker.transform.SetPosition(Vec2(5, 0));
  // The query runs before Pos is read, so the place belongs to the present transform and
  // direction.
  const auto queriedX = [&] { return checker.TargetInRange(), checker.Pos().x; };
  EXPECT_NEAR(queriedX(), 6, 1e-4);
  // Half a turn about y takes the offset from 1 to -1, so 5 becomes 4; facing left mirrors it back
  // to 6.
  checker.transform.SetEulerAngles({0, 180, 0});
  EXPECT_NEAR(queriedX(), 4, 1e-4);
  checker.SetDirection(OverlapChecker::Direction::Left);
  EXPECT_NEAR(queriedX(), 6, 1e-4);
}

TEST_F(OverlapTest, ListenersHearOnlyOfHitsAndOfNoMoreThanMaxHit) {
  auto& checker = Spawn<CircleOverlap>([](CircleOverlap& c) { c.size = 3; });
  std::vector<int> heard;
  checker.OnDetect.Add([&](int count, auto) { heard.push_back(count); });
  for (int i = 0; i < 12; ++i) AddBlock({}, {1, 1}, 2);
  // The blocks are on layer 2, which the checker's mask doesn't cover yet. This miss stays
  // unheard, so `heard` ends with a single 10 for the twelve blocks.
  EXPECT_FALSE(checker.DetectOverlap());
  checker.SetLayerMask(LayerMask::Of({2}));
  EXPECT_TRUE(checker.TargetInRange());
  EXPECT_TRUE(checker.DetectOverlap());
  EXPECT_EQ(heard, std::vector{10});
}

TEST_F(OverlapTest, ABoxTurnsWithItsObjectAndACapsuleByItsOwnAngle) {
  // This is 4 units from the origin at 30 degrees. A level shape 1 unit high reaches up to 0.5 and
  // misses it.
  AddBlock({3.46f, 2}, {0.2f, 0.2f});
  auto& box = Spawn<BoxOverlap>([](BoxOverlap& b) { b.size = {10, 1}; });
  auto& capsule = Spawn<CapsuleOverlap>([](CapsuleOverlap& c) { c.size = {10, 1}; });
  capsule.direction = CapsuleDirection::Horizontal;
  box.layerMask = capsule.layerMask = LayerMask::All();
  EXPECT_FALSE(box.TargetInRange());
  box.transform.SetRotation(AboutZ(30));
  capsule.transform.SetRotation(AboutZ(30));
  EXPECT_TRUE(box.TargetInRange());
  EXPECT_FALSE(capsule.TargetInRange());
  capsule.angle = 30;
  EXPECT_TRUE(capsule.TargetInRange());
}

}  // namespace
}  // namespace brumax
