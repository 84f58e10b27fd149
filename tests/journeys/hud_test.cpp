// The battle's controls and pause menu, by thumbs, keys and gamepad.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/math.h"
#include "journeys/driver/game.h"
#include "support/temp_folder.h"

namespace brumax {
namespace {

class HudJourney : public testing::Test {
 protected:
  // May be called again within a test: the old game ends first, and the new one opens the same
  // folder, so saved settings carry over.
  void Start(const std::string& size = "1280x720") {
    game.reset();
    game.emplace(Game::Options{
        .dataFolder = data.Path(), .scene = "Survival", .moreArguments = {"--size", size}});
    game->WaitForText("Wave 1");
  }
  // Once whatever has just opened is at rest.
  Sight::Widget Find(const std::string& name) {
    game->Pass(0.3f);
    // Button points into the Sight that WaitFor returns, which is gone after this statement, so
    // the widget is returned as a copy.
    return *game->WaitFor(
                    name, [&](const Sight& sight) { return sight.Button(name); }, 1)
                .Button(name);
  }
  // Steps a frame after each phase, so that a down and an up never fall into the same one.
  void Touch(int finger, const char* phase, float x, float y) {
    game->Touch(finger, phase, x, y);
    game->Step(1);
  }
  void Drag(const std::string& name, float x, float y) {
    const Sight::Widget widget = Find(name);
    game->Drag(widget.CenterX(), widget.CenterY(), x, y);
  }
  void Keys(std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
      game->Press(key);
      game->Pass(0.3f);
    }
  }
  float PlayerX() { return game->Look().Player()->x; }

  TempFolder data;
  std::optional<Game> game;
};

TEST_F(HudJourney, TwoThumbsRunAndAttackWithEitherScheme) {
  Start();
  for (const std::string mover : {"Right", "Joystick"}) {
    const Sight::Widget move = Find(mover), attack = Find("Attack");
    const float start = PlayerX();
    // Finger 1 stays down from here until the blow has landed, and only finger 2 taps. The move to
    // the right afterwards gives the joystick its direction.
    Touch(1, "down", move.CenterX(), move.CenterY());
    Touch(1, "move", move.CenterX() + 55, move.CenterY());
    // The condition does the attacking: every look taps once more, until some enemy has lost
    // health or 20 seconds are over.
    game->WaitFor(
        "a blow that lands",
        [&](const Sight& sight) {
          Touch(2, "down", attack.CenterX(), attack.CenterY());
          Touch(2, "up", attack.CenterX(), attack.CenterY());
          return std::ranges::any_of(sight.actors, [](const Sight::Actor& actor) {
            return actor.tag == "Enemy" && actor.health < actor.maxHealth;
          });
        },
        20);
    EXPECT_GT(PlayerX(), start + 2) << mover;
    game->Shot("hud_" + mover);
    Touch(1, "up", 0, 0);
    // A second to come to rest; after that the monster may drift no more than half a unit, or the
    // lifted finger still counts as held.
    game->Pass(1);
    const float stop = PlayerX();
    game->Pass(0.5f);
    EXPECT_NEAR(PlayerX(), stop, 0.5f) << mover;

    // The toggle shows the scheme that battles use, so one change brings the other.
    game->Taps({"Pause", "Settings", "Control", "Close", "Restart"});
    EXPECT_EQ(game->WaitForText("Wave 1").timeScale, 1);
    // After the first pass the Right button must be gone, and after the second it must be back.
    EXPECT_EQ(bool(game->Look().Button("Right")), mover != "Right");
  }
}

TEST_F(HudJourney, ASavedLayoutOutlastsARestartAndTheOtherSchemesEdits) {
  Start();
  const Sight::Widget home = Find("Left");
  game->Taps({"Pause", "Layout"});
  Drag("Left", 500, 300);
  game->Taps({"Close", "Discard", "Layout"});
  EXPECT_EQ(Find("Left").x, home.x);

  Drag("Left", 400, 300);
  // Size works on the control touched last, here Left, and the far right of the 1280 pixels asks
  // for the largest.
  Drag("Size", 1279, 0);
  Drag("Jump", 5000, 400);
  game->Taps({"Close", "Save", "Resume"});
  EXPECT_NEAR(Find("Left").CenterX(), 400, 1);
  EXPECT_GT(Find("Left").w, 1.5f * home.w);
  EXPECT_LT(Find("Jump").x, 1280) << "it can't be dragged off the screen";

  // Switches to the joystick, edits and saves its layout, then switches back, so the new game
  // started below must still find the first scheme's edits.
  game->Taps({"Pause", "Settings", "Control", "Close", "Restart", "Pause", "Layout"});
  Drag("Joystick", 300, 500);
  game->Taps({"Save", "Close", "Settings", "Control"});
  Start();
  EXPECT_NEAR(Find("Left").CenterX(), 400, 1);
  EXPECT_GT(Find("Left").w, 1.5f * home.w);

  // Reset must bring back exactly the place and size measured before any edit.
  game->Taps({"Pause", "Layout", "Reset", "Close", "Resume"});
  EXPECT_EQ(Find("Left").x, home.x);
  EXPECT_EQ(Find("Left").w, home.w);
}

TEST_F(HudJourney, KeysAndGamepadWorkThePauseMenuWithoutMovingTheMonster) {
  Start();
  Keys({"start"});
  const Sight paused = game->Look();
  EXPECT_EQ(paused.timeScale, 0);
  EXPECT_TRUE(paused.Shows("10%"));
  Keys({"dpad/down", "buttonSouth"});
  EXPECT_TRUE(game->Look().Button("MusicVolume"));
  // East leaves the settings and South then presses Resume. South is also a battle control, so the
  // height is compared with that at the pause to show that the press went to the menu alone.
  Keys({"buttonEast", "buttonSouth"});
  EXPECT_EQ(game->Look().timeScale, 1);
  EXPECT_NEAR(game->Look().Player()->y, paused.Player()->y, 0.01f) << "resuming is no jump";

  // Arrows and letters both move the selection, and Enter on the last choice has to lead out to
  // the main menu.
  Keys({"escape", "downArrow", "s", "downArrow", "rightArrow", "enter"});
  EXPECT_EQ(game->WaitForScene("MainMenu").timeScale, 1);
}

TEST_F(HudJourney, EveryTargetFitsAThumbAndTheScreenWhateverItsShape) {
  for (const Vec2& screen : {Vec2(1024, 768), Vec2(1280, 1024), Vec2(2400, 1080)}) {
    // Gives 1024x768 and the like, the form that --size takes, and names the screenshots as well.
    const std::string size = fmt::format("{}x{}", screen.x, screen.y);
    // At least 64 of the screen's height's 720ths, as in the menus.
    const float thumb = 64 * screen.y / 720;
    Start(size);
    // Holds the shorter side of every button in reach against the thumb, which on a screen 1080
    // high is 64 * 1080 / 720 = 96 pixels.
    const auto measure = [&](const std::string& where) {
      game->Pass(0.3f);
      game->Shot(fmt::format("hud_{}_{}", size, where));
      for (const Sight::Widget& widget : game->Look().buttons) {
        // One that the screen's edge cuts off counts only with what is left of it.
        EXPECT_GE(std::min(widget.w, widget.h), thumb) << widget.name << " " << where;
      }
    };
    // Measures before each tap, so every screen on the way is covered. Jump comes last because the
    // Size drag below works on the control chosen last.
    for (const char* next :
         {"Pause", "Settings", "Close", "Layout", "Left", "Close", "Discard", "Layout", "Jump"}) {
      measure("before_" + std::string(next));
      game->Tap(next);
    }
    // Set as small as the editor allows, a control is still a fair target.
    Drag("Size", 0, 0);
    // The smallest size is saved and measured back in battle, where it has to serve, not just in
    // the editor.
    game->Taps({"Save", "Close", "Resume"});
    measure("with_the_smallest_jump");
  }
}

}  // namespace
}  // namespace brumax
