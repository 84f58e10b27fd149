/*
 * Checks the numbers behind levelling: a curve turns a level into a value, and LevelSystem spends
 * experience against such a curve. The curve tests cover generation by type, smoothing, rounding
 * and running totals. The level tests follow how much experience is left after each gain and what
 * listeners are told.
 */
#include <gtest/gtest.h>

#include "toolkit/stats/level_system.h"

namespace brumax {
namespace {

// Keys may come in any order. UpdateCurve has to run before the curve is read.
CustomAnimationCurve Through(std::vector<CustomCurveKey> keys) {
  CustomAnimationCurve curve{.curveType = CurveType::CustomKeys, .customCurveKeys = {keys}};
  curve.UpdateCurve();
  return curve;
}

TEST(StatCurve, IsGeneratedByItsType) {
  // Levels 1 to 5 map to 100 to 1700, so level 2 is a quarter of the way: linear gives 100 + 400 =
  // 500, and ease-in-out covers 0.15625 of 1600, giving 350. The custom curve is flat at 7.
  CustomAnimationCurve settings{Curve::Linear(0, 7, 1, 7), CurveType::Custom, 1, 100, 5, 1700};
  for (auto [type, atLevel2] :
       {std::pair(CurveType::Custom, 7), {CurveType::Linear, 500}, {CurveType::EaseInOut, 350}}) {
    settings.curveType = type;
    StatSO stat;
    stat.Edit(settings);
    EXPECT_EQ(stat.GetCurrentValue(2), atLevel2);
  }
  // Inner keys are smoothed: four keys in a line give a straight middle.
  EXPECT_FLOAT_EQ(Through({{4, 40}, {1, 10}, {2, 20}, {3, 30}}).GetCurrentValueFloat(2.25f), 22.5f);
}

TEST(StatCurve, RoundsHalvesToEvenAndReadsItsSettingsBack) {
  CustomAnimationCurve curve = Through({{3, -2.5f}, {1, 2.5f}, {2, 3.5f}});
  // A total adds up the levels below the given one. The rounded values are 2, 4 and -2, so level 1
  // has 0 and level 4 has 4.
  EXPECT_EQ(curve.GetTotalValue(1), 0);
  EXPECT_EQ(curve.GetTotalValue(3), 2 + 4);
  EXPECT_EQ(curve.GetTotalValue(4), 2 + 4 - 2);
  curve.UpdateCurveValues();
  curve.UpdateCustomKeys();
  EXPECT_EQ(std::tuple(curve.minLevel, curve.minValue, curve.maxLevel, curve.maxValue),
            std::tuple(1, 2, 3, -2));
  // Only results are rounded: the key keeps 2.5, and sorting has put level 1 first.
  EXPECT_EQ(curve.customCurveKeys.keys.at(0).value, 2.5f);
}

TEST(Levels, ExperienceBuysSeveralLevelsAndIsAlwaysAnnounced) {
  LevelSystem levels(1, 50, Through({{2, 100}, {3, 150}, {4, 200}}));
  std::vector<std::tuple<int, int, float>> told;
  levels.OnLevelUp.Add([&](LevelSystem::ExpIncreaseResponse r) {
    told.emplace_back(r.numberOfLevelsGained, r.currentLevel, r.normalizedExp);
  });
  // 50 + 250 = 300 pays 100 for level 2 and 150 for level 3. The remaining 50 is a quarter of the
  // 200 that level 4 costs.
  EXPECT_EQ(levels.GetNumberOfLevelsGained(250), std::pair(2, 0.25f));
  levels.AddExp(250);
  levels.AddExp(50);
  levels.SetExp(200);
  // A gain of no level is announced too. SetExp replaces the 100 held by then with 200, exactly
  // the price of level 4, so nothing is left.
  EXPECT_EQ(told, (decltype(told){{2, 3, 0.25f}, {0, 3, 0.5f}, {1, 4, 0}}));
}

TEST(Levels, LevellingStopsWhereTheCurveAsksForNothing) {
  // Paying zero or less would never use up the experience, so levelling has to stop at level 2
  // with 500 - 100 = 400 in hand.
  for (float need : {0.f, -5.f}) {
    LevelSystem levels(1, 0, Through({{2, 100}, {3, need}}));
    EXPECT_EQ(levels.GetNumberOfLevelsGained(500).first, 1);
    levels.AddExp(500);
    EXPECT_EQ(levels.CurrentLevel(), 2);
    EXPECT_EQ(levels.CurrentExp(), 400);
  }
}

}  // namespace
}  // namespace brumax
