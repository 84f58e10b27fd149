/*
 * Plays the arcade from start to end through the same buttons and texts a player sees. A Fighter
 * plays until a condition on the current sight holds, and the monster stands idle whenever no such
 * call is running. The first test then opens the profile to check what was paid, and the second
 * follows defeat, respawn and quitting.
 */
#include <gtest/gtest.h>

#include "journeys/driver/fighter.h"
#include "journeys/driver/profile.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"
#include "support/temp_folder.h"

namespace brumax {
namespace {

bool IsCleared(const Sight& sight) { return sight.Shows("Stage Clear"); }

TEST(ArcadeJourney, TheLadderEndsInTheMenuAndPaysItsGemsOnce) {
  const TempFolder data;
  PrepareMonster(data.Path(), "Bramok", 18);
  {
    // The game lives in its own block so that it has ended before the profile is read from the
    // same folder.
    Game game({.dataFolder = data.Path(), .scene = "MainMenu"});
    Fighter fighter(game);
    game.Taps({"Close", "Arcade", "Stage1"});
    for (const char* round : {"Rookie  Round: 1/1", "Wrecker  Round: 3/3", "Legend  Round: 5/5"}) {
      fighter.FightUntil(
          round, [&](const Sight& s) { return s.Shows(round); }, 400);
      game.Pass(1.5f);
      game.Shot(std::string("arcade_") + round[0]);
      // There may be no enemy in sight between waves, so this is checked before its health is
      // read.
      fighter.FightUntil("a wound", [](const Sight& s) {
        return s.NearestEnemy() && s.NearestEnemy()->health < s.NearestEnemy()->maxHealth;
      });
      game.Shot(std::string("arcade_fight_") + round[0]);
    }
    fighter.FightUntil("the menu", [](const Sight& s) { return s.scene == "MainMenu"; });

    while (!game.Look().Button("Arcade")) game.Tap("Close");
    game.Tap("Arcade");
    EXPECT_TRUE(game.WaitForText("Again: Rookie").Button("Replay"));
    // The replayed first stage is there to show which reward is paid twice.
    game.Tap("Replay");
    game.WaitForScene("Arcade");
    EXPECT_TRUE(fighter.FightUntil("the reward", IsCleared).Shows("Collected"));
    game.Pass(0.5f);
    game.Shot("arcade_reward");
  }
  WithProfile(data.Path(), [] {
    EXPECT_EQ(SecureStore::GetInt(keys::kMaxStage), 5);
    // The gems add up to 240 for five stages, with no second 15 for the replay.
    EXPECT_EQ(SecureStore::GetFloat(keys::kGem), 15 + 25 + 40 + 60 + 100);
    // Gold is paid each time: the last 150 is the replay's, which makes 4700.
    EXPECT_EQ(SecureStore::GetFloat(keys::kTotalGold), 150 + 400 + 800 + 1200 + 2000 + 150);
  });
}

TEST(ArcadeJourney, ALevelOneBramokWinsTheFirstStageAndFallsIdleInTheSecond) {
  const TempFolder data;
  Game game({.dataFolder = data.Path(), .scene = "Arcade"});
  Fighter fighter(game);
  fighter.usesSpecial = false;
  fighter.FightUntil("the reward", IsCleared);

  game.WaitFor("the advertisement", [](const Sight& s) { return s.Button("Close"); });
  // Ten seconds pass with the advertisement open, and no enemy may appear until it is closed.
  game.Pass(10);
  EXPECT_FALSE(game.Look().Tagged("Enemy")) << "the next round waits behind it";
  game.Tap("Close");
  // Nobody plays from here on, so the enemies are sure to win.
  const Sight over = game.WaitForText("Game Over", 120);
  game.Pass(0.5f);
  game.Shot("arcade_game_over");
  EXPECT_TRUE(over.Shows("150") && over.Shows("15"));
  game.Tap("Respawn");
  // The advertisement can only be closed after a few seconds.
  game.Pass(3.5f);
  game.Tap("Close");
  EXPECT_EQ(game.Look().Player()->health, 200);
  EXPECT_FALSE(game.Look().Shows("Game Over"));

  // Still without a player, the revived monster falls again, this time to leave by Quit.
  game.WaitForText("Game Over", 120);
  game.Tap("Quit");
  game.WaitForScene("MainMenu");
}

}  // namespace

}  // namespace brumax
