#include "engine/render/occlusion.h"

#include <gtest/gtest.h>

namespace brumax {
namespace {

constexpr float kEndless = INFINITY;

std::string Show(const Rect& rect) {
  return "[" + std::to_string(rect.min.x) + "," + std::to_string(rect.min.y) + " " +
         std::to_string(rect.max.x) + "," + std::to_string(rect.max.y) + "]";
}

TEST(Occlusion, ManySmallCoversHideWhatNoneHidesAlone) {
  Occlusion occlusion(64, 16);
  const Rect area{{0, 0}, {64, 16}};
  // Squares that meet between pixel centres, laid in any order.
  for (const float x : {48.f, 0.f, 32.f, 16.f}) {
    EXPECT_FALSE(occlusion.Hidden(area));
    for (const float y : {8.f, 0.f}) occlusion.Cover({{x, y}, {x + 16.3f, y + 8.4f}});
  }
  EXPECT_TRUE(occlusion.Hidden(area));
  const Rect open = occlusion.Uncovered(area, 1);
  EXPECT_LE(open.max.x, open.min.x) << Show(open);
}

TEST(Occlusion, WhatMayShowIsARectangleWithAMarginOfWhatIsHidden) {
  struct Case {
    const char* what;
    std::vector<Rect> covers;
    int margin;
    Rect open;
  };
  const Rect lowerHalf{{0, 0}, {64, 8}}, leftBelow{{0, 0}, {32, 8}};
  const std::vector<Rect> allBut10x5 = {
      {{0, 0}, {10, 16}}, {{11, 0}, {64, 16}}, {{10, 0}, {11, 5}}, {{10, 6}, {11, 16}}};
  const std::vector<Case> cases = {
      {"nothing covered", {}, 1, {Vec2(-kEndless), Vec2(kEndless)}},
      {"the lower half", {lowerHalf}, 0, {{-kEndless, 8}, Vec2(kEndless)}},
      {"and a row more of it", {lowerHalf}, 1, {{-kEndless, 7}, Vec2(kEndless)}},
      {"a corner, which leaves the rectangle whole",
       {leftBelow},
       1,
       {Vec2(-kEndless), Vec2(kEndless)}},
      {"all but one pixel", allBut10x5, 0, {{10, 5}, {11, 6}}},
      {"and the pixels about it", allBut10x5, 1, {{9, 4}, {12, 7}}},
  };
  for (const Case& test : cases) {
    Occlusion occlusion(64, 16);
    for (const Rect& cover : test.covers) occlusion.Cover(cover);
    EXPECT_EQ(Show(occlusion.Uncovered({{0, 0}, {64, 16}}, test.margin)), Show(test.open))
        << test.what;
  }
}

}  // namespace
}  // namespace brumax
