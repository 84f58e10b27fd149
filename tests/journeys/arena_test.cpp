/*
 * Plays the arena with an Explorer that walks and fights until a condition on the current sight
 * holds. The first test goes through to victory and changes the monster twice on the way, then
 * checks the gold in the profile. The second lets the monster fall, to see that a swap is refused
 * and a restart is not. Each test has its own data folder, so no progress carries over.
 */
#include <gtest/gtest.h>

#include "journeys/driver/explorer.h"
#include "journeys/driver/profile.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"
#include "support/temp_folder.h"

namespace brumax {
namespace {

TEST(ArenaJourney, ANewTeamWinsThreeRingsAndBeatsTheDragonWithSwaps) {
  const TempFolder data;
  {
    // The block ends the game before its profile is read. At least 944 gold is expected: 300 + 320
    // + 324.
    Game game({.dataFolder = data.Path(), .scene = "MainMenu"});
    Explorer explorer(game);
    game.Taps({"Close", "Arena"});
    game.WaitForScene("Arena");
    explorer.ExploreUntil("the siege", [](const Sight& s) { return s.Player()->x > 75; });
    // Keeps the sight from before the swap, against which the new monster's name and place are
    // compared.
    const Sight before = explorer.ExploreUntil("its last wave", Seeing("wave 3 of 3"));
    game.Shot("arena_siege");

    game.Tap("Swap");
    // The swap happens only after an advertisement, whose Close button needs a few seconds.
    game.Pass(3.5f);
    game.Tap("Close");
    const Sight after = game.WaitFor(
        "the swap", [&](const Sight& s) { return s.Player()->name != before.Player()->name; });
    // The new monster has to take over where the old one stood, not at the start of the road.
    EXPECT_NEAR(after.Player()->x, before.Player()->x, 2);
    game.Step(6);
    game.Shot("arena_swap");

    explorer.ExploreUntil("the countdown", Seeing("The Horde"));
    game.Pass(0.3f);
    game.Shot("arena_countdown");
    explorer.ExploreUntil("the dragon's waking", [](const Sight& s) {
      return s.Shows("Defeat Dragon") && s.NearestEnemy()->health < s.NearestEnemy()->maxHealth;
    });
    game.Shot("arena_dragon");
    game.Tap("Swap");
    game.Pass(3.5f);
    game.Tap("Close");
    explorer.ExploreUntil("the flag", Seeing("Champion"));
    game.Pass(0.5f);
    game.Shot("arena_victory");
    game.Tap("Quit");
    game.WaitForScene("MainMenu");
  }
  // The prize, a hoard for each ring and the dragon, and a coin for each of 54 grunts; barrels hold
  // more.
  WithProfile(data.Path(),
              [] { EXPECT_GE(SecureStore::GetFloat(keys::kTotalGold), 300 + 4 * 80 + 54 * 6); });
}

TEST(ArenaJourney, ADeadMonsterIsNotSwappedButCanStartAgain) {
  const TempFolder data;
  Game game({.dataFolder = data.Path(), .scene = "Arena"});
  // Walks left from the start for three seconds. Without a barrier there the monster would drop
  // below the road.
  game.Key("a", true);
  game.Pass(3);
  game.Key("a", false);
  EXPECT_GT(game.Look().Player()->y, -0.1f) << "the road has an end to lean on";
  // This explorer is a temporary and is gone after the statement, so nobody defends the monster
  // and it falls.
  Explorer(game).ExploreUntil("the first ring", Seeing("wave 1 of 3"));
  game.WaitFor(
      "the fall", [](const Sight& s) { return s.Player()->health == 0; }, 120);
  game.Tap("Swap");
  // No Close button means that no advertisement was opened for a swap that cannot happen.
  EXPECT_FALSE(game.Look().Button("Close"));
  game.Tap("Restart");
  game.WaitFor("a fresh start",
               [](const Sight& s) { return s.Player()->health > 0 && s.Player()->x < 1; });
}

}  // namespace

}  // namespace brumax
