// Swapping monsters in the arena.
#include <gtest/gtest.h>

#include <algorithm>

#include "journeys/driver/game.h"
#include "support/temp_folder.h"

namespace brumax {
namespace {

TEST(TagTeamJourney, ThePauseMenuShowsTheNewcomersDamage) {
  TempFolder data;
  Game game({.dataFolder = data.Path(), .scene = "Arena"});
  game.Pass(3);  // The advertisement loads.
  game.Press("r");
  const std::string starter = game.Look().Player()->name;
  game.WaitForText("Reward earned!");
  game.Tap("Close");
  // The menu may be opened only after the name has changed, or it could show the starter's damage.
  game.WaitFor("another monster", [&](const Sight& s) { return s.Player()->name != starter; });

  game.Tap("Pause");
  const Sight menu = game.WaitForText("Damage");
  // The number is the text right after the "Damage" label, so this relies on the order of the
  // texts.
  EXPECT_GT(std::stof(*std::next(std::ranges::find(menu.texts, "Damage"))), 0);
}

}  // namespace
}  // namespace brumax
