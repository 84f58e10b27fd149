/*
 * Checks two level counters with separate stores: LevelManager, which keeps each gain, and
 * LevelUpManager, which writes only on SaveLevelStats.
 */
#include "engine/storage/preferences.h"
#include "profile/roster/level_manager.h"
#include "profile/roster/level_up_manager.h"
#include "profile/save/secure_store.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

using LevelTest = EngineTest;

TEST_F(LevelTest, EachGainGivesAtMostOneLevelAndIsStored) {
  struct Case {
    float gain;
    int level;
    float exp, maxExp;
  };
  // Each case goes on from the stored state of the one before. 1000 on 0 of 400 leaves 600, more
  // than the next 500, yet gives one level; then 601 - 500 = 101.
  for (const Case& c : {Case{190, 1, 190, 200}, Case{30, 2, 20, 300}, Case{280, 3, 0, 400},
                        Case{1000, 4, 600, 500}, Case{1, 5, 101, 600}}) {
    Restart();
    auto& keeper = Spawn<LevelManager>();
    Step();
    keeper.GetExp(c.gain);
    EXPECT_EQ(std::tie(keeper.Level, keeper.Exp, keeper.MaxExp),
              std::tie(c.level, c.exp, c.maxExp));
  }
  // A new level stores 20 energy after about a second; the restarts above cut that wait short.
  Pass(0.9f);
  EXPECT_FALSE(SecureStore::Has("currentEnergy"));
  Pass(0.2f);
  EXPECT_EQ(SecureStore::GetInt("currentEnergy"), 20);
}

TEST_F(LevelTest, TheSurvivalDisplayHasKeysOfItsOwnAndStoresOnlyWhenTold) {
  SecureStore::SetInt("LEVEL", 9);
  auto& display = Spawn<LevelUpManager>();
  Step();
  display.GetExp(display.NextMax);
  EXPECT_FALSE(Preferences::Has("LEVEL"));
  display.SaveLevelStats();
  EXPECT_EQ(Preferences::GetInt("LEVEL"), 1);
  EXPECT_EQ(SecureStore::GetInt("LEVEL"), 9);
}

}  // namespace
}  // namespace brumax
