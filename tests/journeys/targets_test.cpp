// Every target that a tap can reach in the menus is a fair one for a thumb, whatever the shape of
// the screen: at least 64 of its height's 720ths each way, even where the interface has to fit the
// width, as at 4:3. The battle's are in hud_test.cpp.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <optional>

#include "journeys/driver/game.h"
#include "support/temp_folder.h"

namespace brumax {
namespace {

// A way into a screen from the home screen: each tap leads to something to measure.
using Path = std::vector<std::string>;

class TargetsJourney : public testing::TestWithParam<const char*> {
 protected:
  void Launch(std::string scene) {
    game.reset();
    game.emplace(Game::Options{.dataFolder = data.Path(),
                               .scene = std::move(scene),
                               .moreArguments = {"--size", GetParam()}});
  }
  // Once whatever has just opened is at rest.
  void Measure(const std::string& where) {
    game->Pass(0.6f);
    const Sight sight = game->Look();
    const std::string size = GetParam();
    const float height = std::stof(size.substr(size.find('x') + 1));
    for (const Sight::Widget& target : sight.buttons) {
      // One that the screen's edge cuts off counts only with what is left of it.
      EXPECT_GE(std::min(target.w, target.h) * 720 / height, 64)
          << target.name << " (" << target.caption << ") on " << where << " at " << GetParam();
    }
    ++measured;
    game->Shot(fmt::format("targets_{}_{}", GetParam(), measured));
  }
  void Follow(const Path& path) {
    std::string where = "home";
    for (const std::string& tap : path) {
      game->Tap(tap);
      Measure(where += " > " + tap);
    }
  }
  // The wheel and the windows have a "Close" each, and a screen has its own.
  void GoHome() {
    for (int left = 10; !game->Look().Button("Survival"); --left) {
      ASSERT_GT(left, 0) << "no way back from " << game->Look().Describe();
      game->Tap("Close");
      game->Pass(0.3f);
    }
  }

  TempFolder data;
  std::optional<Game> game;
  int measured = 0;
};

TEST_P(TargetsJourney, EveryMenuScreenAndWindow) {
  Launch("");
  game->WaitForScene("MainMenu");
  Measure("the daily reward");
  game->Tap("Close");
  Measure("home");
  const Path paths[] = {
      {"Settings"},
      {"Monsters", "Upgrade", "More"},
      {"Monsters", "ShadowHoundPortrait", "Unlock"},
      {"Shop", "Gem80"},
      {"Shop", "GoldTab", "GoldPack1"},
      {"Shop", "EnergyTab"},
      {"Daily"},
      {"Wheel"},
      {"Redeem"},
      {"Leaderboards"},
      {"Achievements"},
      {"News"},
      {"Supporters"},
      {"Story", "Chapter 1 - 1"},
      {"Story", "NextChapter"},
      {"Arcade"},
  };
  for (const Path& path : paths) {
    Follow(path);
    GoHome();
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TargetsJourney, testing::Values("1024x768", "1280x1024"),
                         [](const auto& info) {
                           return std::string(info.param == std::string("1024x768") ? "FourByThree"
                                                                                    : "FiveByFour");
                         });

}  // namespace
}  // namespace brumax
