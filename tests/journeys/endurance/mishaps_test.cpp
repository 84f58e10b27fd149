// Power cuts, damaged files and a disk that takes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "journeys/driver/fighter.h"
#include "journeys/driver/profile.h"
#include "profile/roster/character_manager.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"
#include "support/temp_folder.h"

namespace brumax {
namespace {

namespace fs = std::filesystem;

class Mishaps : public testing::Test {
 protected:
  // Reads what is stored in the folder, not what a running game shows, so callers compare the
  // values before a game starts with those after it has ended.
  float Stored(const char* key) {
    float amount = 0;
    WithProfile(data.Path(), [&] { amount = SecureStore::GetFloat(key, 0); });
    return amount;
  }
  int Tickets() {
    int tickets = 0;
    WithProfile(data.Path(), [&] { tickets = SecureStore::GetInt(keys::kTotalSpinTicket); });
    return tickets;
  }
  // A delay of at most 3 milliseconds, drawn anew for each kill, so that the cuts don't all fall
  // at the same point of the command given with them.
  std::chrono::microseconds AMoment() { return std::chrono::microseconds(random.Range(0, 3000)); }

  static void ShopAndFight(Game& game) {
    game.CloseDailyReward();
    for (const char* name : {"Shop", "Gem80", "Complete", "Close", "Survival"}) {
      game.Tap(name);
      game.Pass(0.5f);
    }
    Fighter(game).FightUntil("wave 2", [](const Sight& sight) { return sight.Shows("Wave 2"); });
  }

  // GoogleTest builds a new fixture for each test, so no two tests share a profile, while the runs
  // within one test build on what the earlier ones stored.
  TempFolder data;
  RandomStream random;
};

TEST_F(Mishaps, APowerCutInBattleKeepsTheLootThatHadArrived) {
  for (uint64_t run = 1; run <= 5; ++run) {
    // Read again in each run, because the folder keeps the loot of the runs before: the first run
    // ends 24 above the start, the second 48.
    const float before = Stored(keys::kTotalGold);
    Game game({data.Path(), "Survival", run});
    Fighter fighter(game);
    fighter.FightUntil("the portal", [](const Sight& sight) { return sight.Tagged("Portal"); });
    game.Kill("step 100000", AMoment());
    EXPECT_EQ(Stored(keys::kTotalGold), before + 24);
  }
}

TEST_F(Mishaps, APowerCutInTheShopNeverLeavesAPurchaseHalfMade) {
  // Enough for the whole test: 20 runs of at most two packs at 10 gems each take 400.
  WithProfile(data.Path(), [] { SecureStore::SetFloat(keys::kGem, 1000); });
  for (int run = 1; run <= 20; ++run) {
    Game game({data.Path(), "MainMenu"});
    game.CloseDailyReward();
    // The first Yes completes one purchase. The second GoldPack1 leaves its question open for the
    // tap during which the power goes.
    for (const char* name : {"Shop", "GoldTab", "GoldPack1", "Yes", "GoldPack1"}) {
      game.Tap(name);
      game.Pass(0.5f);
    }
    game.Kill("tap Yes", AMoment());
    // A pack is 500 gold for 10 gems. Each run buys one for sure and perhaps a second, so after
    // run 3 there are 3 to 6; with 4, the store must hold 2000 gold and 960 gems. Gold without
    // payment, or payment without gold, breaks the equality.
    const float packs = Stored(keys::kTotalGold) / 500;
    ASSERT_GE(packs, run);
    ASSERT_EQ(Stored(keys::kGem), 1000 - 10 * packs);
  }
}

TEST_F(Mishaps, ASpinCutShortByAPowerCutOrAQuitIsPaidAtTheNextStart) {
  WithProfile(data.Path(), [] { SecureStore::SetInt(keys::kTotalSpinTicket, 2); });
  for (const bool powerCut : {true, false}) {
    // The prize may come in either currency, so both are weighed together, a gem as 1000 gold.
    const float wealth = Stored(keys::kTotalGold) + 1000 * Stored(keys::kGem);
    const int tickets = Tickets();
    {
      Game game({data.Path(), "MainMenu"});
      game.CloseDailyReward();
      game.Taps({"Wheel", "Spin"});
      game.Pass(1);
      ASSERT_FALSE(game.Look().Button("Spin")) << "still turning";
      // Without the cut, the closing brace ends the game through its destructor, which is the
      // quit.
      if (powerCut) game.Kill();
    }
    // The ticket is gone as soon as the wheel turns, before any prize is paid.
    EXPECT_EQ(Tickets(), tickets - 1);
    {
      Game game({data.Path(), "MainMenu"});
      game.CloseDailyReward();
    }
    const float won = Stored(keys::kTotalGold) + 1000 * Stored(keys::kGem) - wealth;
    EXPECT_TRUE(won == 10'000 || (won >= 200 && won <= 1000)) << won;
    WithProfile(data.Path(), [] { EXPECT_FALSE(SecureStore::Has(keys::kWheelPrize)); });
  }
}

TEST_F(Mishaps, CutOrGarbledFilesNeverStopTheGame) {
  {
    Game game({data.Path(), "MainMenu"});
    ShopAndFight(game);
  }
  for (int run = 0; run < 24; ++run) {
    // A new copy for each run, so that damage doesn't pile up and data stays whole.
    const TempFolder damaged;
    fs::copy(data.Path(), damaged.Path(), fs::copy_options::recursive);
    for (const auto& file : fs::recursive_directory_iterator(damaged.Path())) {
      if (!file.is_regular_file()) continue;
      std::string bytes = files::Read(file.path()).value();
      const int place = random.Range(0, int(bytes.size()));
      // Flips one bit, since the shift binds tighter than the xor: with a shift of 3, 'A' (0x41)
      // becomes 'I' (0x49).
      bytes[place] = char(bytes[place] ^ 1 << random.Range(0, 8));
      // Runs 0, 4, 8 and so on cut each file off just before the flipped byte, so those six runs
      // test truncation alone.
      if (run % 4 == 0) bytes.resize(place);
      std::ofstream(file.path(), std::ios::binary) << bytes;
    }
    Game game({damaged.Path()});
    game.AllowErrors();
    game.CloseDailyReward();
    game.Tap("Survival");
    game.WaitFor("an enemy", &Sight::NearestEnemy);
  }
}

TEST_F(Mishaps, ADataFolderThatTakesNothingIsReportedAndPlayGoesOn) {
  // Beneath a file nobody can write, not even root.
  std::ofstream(data.Path() + "/file").put('x');
  Game game({data.Path() + "/file/data", "MainMenu"});
  game.AllowErrors();
  ShopAndFight(game);
  // AllowErrors lets the session go on, but the failure must still have been counted.
  EXPECT_GT(game.Look().errors, 0);
}

}  // namespace
}  // namespace brumax
