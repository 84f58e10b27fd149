#include "engine/render/occlusion.h"

#include <gtest/gtest.h>

namespace brumax {
namespace {

constexpr float kEndless = INFINITY;

std::string Show(const std::vector<Rect>& bands) {
  std::string shown;
  for (const Rect& band : bands) {
    shown += "[" + std::to_string(band.min.x) + "," + std::to_string(band.min.y) + " " +
             std::to_string(band.max.x) + "," + std::to_string(band.max.y) + "] ";
  }
  return shown;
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
  std::vector<Rect> bands;
  occlusion.Bands(area, 1, false, bands);
  EXPECT_TRUE(bands.empty()) << Show(bands);
}

TEST(Occlusion, BandsHoldWhatShowsWithAMarginOfWhatIsHidden) {
  struct Case {
    const char* what;
    std::vector<Rect> covers;
    int margin;
    bool single;
    std::vector<Rect> bands;
  };
  const Rect leftBelow{{0, 0}, {32, 8}}, allBut10x5{{0, 0}, {64, 16}};
  const std::vector<Case> cases = {
      {"nothing covered", {}, 1, false, {{Vec2(-kEndless), Vec2(kEndless)}}},
      {"the left half of the lower rows",
       {leftBelow},
       0,
       false,
       {{{32, -kEndless}, {kEndless, 8}}, {{-kEndless, 8}, Vec2(kEndless)}}},
      {"and a row and a column more of what is hidden",
       {leftBelow},
       1,
       false,
       {{{31, -kEndless}, {kEndless, 7}}, {{-kEndless, 7}, Vec2(kEndless)}}},
      {"or in one band", {leftBelow}, 1, true, {{Vec2(-kEndless), Vec2(kEndless)}}},
      {"a pixel that shows alone",
       {{{0, 0}, {10, 16}}, {{11, 0}, {64, 16}}, {{10, 0}, {11, 5}}, {{10, 6}, {11, 16}}},
       1,
       false,
       {{{9, 4}, {12, 7}}}},
      {"and with no margin",
       {{{0, 0}, {10, 16}}, {{11, 0}, {64, 16}}, {{10, 0}, {11, 5}}, {{10, 6}, {11, 16}}},
       0,
       false,
       {{{10, 5}, {11, 6}}}},
  };
  for (const Case& test : cases) {
    Occlusion occlusion(64, 16);
    for (const Rect& cover : test.covers) occlusion.Cover(cover);
    std::vector<Rect> bands;
    occlusion.Bands(allBut10x5, test.margin, test.single, bands);
    EXPECT_EQ(Show(bands), Show(test.bands)) << test.what;
  }
}

}  // namespace
}  // namespace brumax
