/*
 * Checks a pixel grid that gathers opaque covers and then answers what is still visible: whether
 * an area is wholly hidden, the one rectangle that holds everything open, or a list of bands that
 * follow the open part more closely. Each case makes a fresh grid, lays its covers first and only
 * then asks, because covers add up within a grid.
 */
#include "engine/render/occlusion.h"

#include <gtest/gtest.h>

namespace brumax {
namespace {

constexpr float kEndless = INFINITY;

// Rectangles are compared as text so that a failure prints both readably; infinite sides come out
// as "inf" and still compare equal.
std::string Show(const Rect& rect) {
  return "[" + std::to_string(rect.min.x) + "," + std::to_string(rect.min.y) + " " +
         std::to_string(rect.max.x) + "," + std::to_string(rect.max.y) + "]";
}

TEST(Occlusion, ManySmallCoversHideWhatNoneHidesAlone) {
  Occlusion occlusion(64, 16);
  const Rect area{{0, 0}, {64, 16}};
  // Squares that meet between pixel centres, laid in any order.
  for (const float x : {48.f, 0.f, 32.f, 16.f}) {
    // Runs before each column is laid, so the area must still count as open with none, one, two or
    // three of the four columns in place.
    EXPECT_FALSE(occlusion.Hidden(area));
    for (const float y : {8.f, 0.f}) occlusion.Cover({{x, y}, {x + 16.3f, y + 8.4f}});
  }
  EXPECT_TRUE(occlusion.Hidden(area));
  const Rect open = occlusion.Uncovered(area, 1);
  // With everything hidden the result is an empty rectangle, its right side not beyond its left.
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
  // A side is finite only where hidden pixels lie beyond it; where the open part touches the
  // area's edge it becomes infinite. The margin moves finite sides outwards, so 8 becomes 7 for
  // the lower half.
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

TEST(Occlusion, BandsLeaveOutWhatIsHiddenBetweenThemAndMeetWhereTheyAreSplit) {
  struct Case {
    const char* what;
    std::vector<Rect> covers;
    int margin, slack;
    std::vector<Rect> bands;
  };
  // Slack is how many hidden pixels a joined band may take in. Joining the two bands of the second
  // case would take in 32 x 8 = 256, so slack 0 keeps them apart and slack 256 joins them.
  const std::vector<Case> cases = {
      {"a hidden band between, with a row of it more",
       {{{0, 4}, {64, 8}}, {{0, 8}, {32, 16}}},
       1,
       0,
       {{Vec2(-kEndless), {kEndless, 5}}, {{31, 7}, Vec2(kEndless)}}},
      {"wider above than below, which would waste more than the slack joined",
       {{{0, 0}, {32, 8}}},
       0,
       0,
       {{{32, -kEndless}, {kEndless, 8}}, {{-kEndless, 8}, Vec2(kEndless)}}},
      {"or joined within it", {{{0, 0}, {32, 8}}}, 0, 256, {{Vec2(-kEndless), Vec2(kEndless)}}},
      {"all covered", {{{0, 0}, {64, 16}}}, 1, 0, {}},
  };
  for (const Case& test : cases) {
    Occlusion occlusion(64, 16);
    for (const Rect& cover : test.covers) occlusion.Cover(cover);
    std::vector<Rect> bands;
    occlusion.UncoveredBands({{0, 0}, {64, 16}}, test.margin, test.slack, bands);
    // Joining the bands into one string checks their number and order, lowest first, as well as
    // their sides.
    std::string shown, expected;
    for (const Rect& band : bands) shown += Show(band);
    for (const Rect& band : test.bands) expected += Show(band);
    EXPECT_EQ(shown, expected) << test.what;
  }
}

TEST(Occlusion, ATurnedSquareCoversThePixelsWhoseCentresLieInsideIt) {
  Occlusion occlusion(64, 64);
  // A diamond about (32, 32), reaching 20 pixels from it each way.
  occlusion.Cover({Vec2{32, 12}, Vec2{52, 32}, Vec2{32, 52}, Vec2{12, 32}}, {{0, 0}, {64, 64}});
  // The furthest pixel centre here is 1.5 across and 17.5 down from the middle, 19 in sum and so
  // within the diamond's 20.
  EXPECT_TRUE(occlusion.Hidden({{30, 14}, {34, 16}}));  // near its lowest corner
  EXPECT_TRUE(occlusion.Hidden({{14, 31}, {50, 33}}));
  EXPECT_FALSE(occlusion.Hidden({{30, 11}, {34, 13}}));
  // This lies within the diamond's bounding box, but its far pixel centre is 13.5 + 13.5 = 27 from
  // the middle, so covering the box instead would fail here.
  EXPECT_FALSE(occlusion.Hidden({{40, 40}, {46, 46}}));  // beyond its side
  // Nor beyond the clip.
  Occlusion clipped(64, 64);
  clipped.Cover({Vec2{32, 12}, Vec2{52, 32}, Vec2{32, 52}, Vec2{12, 32}}, {{0, 0}, {32, 64}});
  EXPECT_TRUE(clipped.Hidden({{20, 30}, {32, 34}}));
  // These pixels are inside the diamond, so only the clip at x = 32 keeps them open.
  EXPECT_FALSE(clipped.Hidden({{32, 30}, {34, 34}}));
}

}  // namespace
}  // namespace brumax
