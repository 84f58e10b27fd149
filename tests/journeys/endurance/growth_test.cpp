// Playing on and on must not take more and more.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "journeys/driver/fighter.h"
#include "journeys/driver/profile.h"
#include "support/temp_folder.h"

namespace brumax {
namespace {

// Takes the census after the tenth round and after the last.
void ExpectLevel(Game& game, int rounds, const std::function<void(int round)>& play) {
  // Stays null if play ends before round ten, and get<double> throws on a null, so callers have to
  // ask for at least ten rounds.
  nlohmann::json tenth;
  for (int round = 1; round <= rounds; ++round) {
    play(round);
    if (round == 10) tenth = nlohmann::json::parse(game.Do("census"));
  }
  const auto last = nlohmann::json::parse(game.Do("census"));
  for (const char* figure : {"objects", "heapBytes"}) {
    std::cout << figure << ": " << tenth[figure] << ", then " << last[figure] << '\n';
    // Five per cent of slack: 1000 objects after the tenth round allow up to 1050 after the last.
    // Growth within the first ten rounds isn't counted.
    EXPECT_LE(last[figure].get<double>(), tenth[figure].get<double>() * 1.05) << figure;
  }
}

TEST(Growth, NoneOverAHundredSceneChanges) {
  const TempFolder data;
  Game game({.dataFolder = data.Path(), .scene = "MainMenu"});
  ExpectLevel(game, 100, [&](int change) {
    // Odd changes enter a battle and even ones go back, so both censuses, after 10 and after 100,
    // are taken in the main menu and compare like with like.
    if (change % 2) {
      game.CloseDailyReward();
      game.Tap("Survival");
      game.WaitFor("an enemy", &Sight::NearestEnemy);
    } else {
      game.Tap("Pause");
      game.Tap("Quit");
      game.WaitForScene("MainMenu");
    }
  });
}

TEST(Growth, NoneOverFiftyWaves) {
  const TempFolder data;
  PrepareMonster(data.Path(), "Zorvath", 2000);
  Game game({.dataFolder = data.Path(), .scene = "Survival"});
  Fighter fighter(game);
  ExpectLevel(game, 50, [&](int wave) {
    // Round 1 ends when "Wave 2" shows, and round 50 when "Wave 51" does.
    const std::string next = "Wave " + std::to_string(wave + 1);
    fighter.FightUntil(next, [&](const Sight& sight) { return sight.Shows(next); });
  });
}

}  // namespace
}  // namespace brumax
