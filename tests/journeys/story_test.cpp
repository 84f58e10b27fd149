/*
 * Plays the story from the outside and checks its rewards, costs and exits, then reads the saved
 * profile. The longest test takes a new player through all the stages in one session, adding up
 * the gems and energy it expects, and compares them after a restart. The shorter ones cover simple
 * ways of playing, a fall, and the passability of the terrain. Where a test needs a certain stage
 * or monster, it writes the profile before the game starts.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/stages/story_book.h"
#include "journeys/driver/explorer.h"
#include "journeys/driver/profile.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"
#include "support/temp_folder.h"

namespace brumax {
namespace {

bool IsCleared(const Sight& sight) { return sight.Shows("Stage Clear"); }

void CloseEndAdvertisement(Game& game) {
  // The tap on Close and the check for Quit share one loop, so it works whether or not an
  // advertisement covers the panel.
  game.WaitFor("the end panel's buttons", [&](const Sight& sight) {
    if (sight.Button("Close")) game.Tap("Close");
    return sight.Button("Quit");
  });
}

bool ClearsInHealth(Game& game, const StageRecord& stage) {
  // Waits for the stage's own name, since the scene alone may still be that of the stage before.
  game.WaitFor("the stage",
               [&](const Sight& s) { return s.scene == "Story" && s.Shows(stage.Name()); });
  // The health is taken from the sight at the flag. The advertisement is closed whatever the
  // result, so that the caller can tap Replay, Next or Quit.
  const Sight end = Explorer(game).ExploreUntil("the flag", IsCleared);
  CloseEndAdvertisement(game);
  return end.Player()->health / end.Player()->maxHealth * 100 >=
         stage.data.healthPercentageRequired;
}

void StartFromTheMap(Game& game, const StoryStageData& stage) {
  game.Tap("Story");
  game.Pass(0.5f);
  game.Shot("story_map_" + stage.Id());
  game.Tap(stage.Id());
  game.Pass(0.5f);
  game.Shot("story_info_" + stage.Id());
  game.Tap("Start");
}

// For as long as the gold lasts.
void BuyUpgrades(Game& game) {
  game.Tap("Monsters");
  // The last tap is the one that is refused for lack of gold, and that refusal ends the loop.
  do {
    game.Tap("Upgrade");
    game.Pass(1);
  } while (!game.Look().Shows("Need more"));
  while (!game.Look().Button("Story")) game.Tap("Close");
}

// A new player, who goes back to the menu for upgrades only before bosses and between chapters.
TEST(StoryJourney, ALevelOneBramokEarnsItsWayToSixtyStars) {
  const TempFolder data;
  std::vector<StageRecord> stages;
  WithProfile(data.Path(), [&] {
    for (const ChapterRecord& chapter : ReadStory())
      stages.insert(stages.end(), chapter.stages.begin(), chapter.stages.end());
  });
  int gems = 0, energy = 20;
  {
    Game game({.dataFolder = data.Path()});
    game.Tap("Close");  // the day's reward
    for (const StageRecord& stage : stages) {
      SCOPED_TRACE(stage.Name());
      const bool first = &stage == &stages.front();
      // The menu is visited before the first stage of a chapter, before stages 5 and 10, and
      // before one stage picked by name. All others are entered with Next from the end panel.
      if (stage.data.stageNum == 1 || stage.data.stageNum % 5 == 0 ||
          stage.Name() == "Twin Wyrms") {
        if (!first) {
          game.Tap("Quit");
          game.CloseDailyReward();  // still waiting for its claim
        }
        BuyUpgrades(game);
        StartFromTheMap(game, stage.data);
        // The sum counts energy for starts from the map alone. Next and Replay add nothing to it,
        // and the comparison after the restart would show if they did.
        energy -= stage.data.energyNeeded;
      } else {
        game.Tap("Next");
      }
      // Luck has a say in the health that is left.
      for (int replays = 0; !ClearsInHealth(game, stage); ++replays) {
        // Two replays are allowed, so a stage gets three attempts.
        ASSERT_LT(replays, 2);
        game.Tap("Replay");
      }
      game.Shot("story_end_" + stage.data.Id());
      // Added once per stage, however many attempts it took.
      gems += stage.data.gemReward;
    }
    game.Kill();
  }
  Game game({.dataFolder = data.Path(), .scene = "MainMenu"});
  const Sight menu = game.WaitForText("/20");
  const auto shown =
      std::ranges::find_if(menu.texts, [](auto& text) { return text.ends_with("/20"); });
  // Reading the number stops at the slash, so "7/20" gives 7. The margin of four points allows for
  // about twenty minutes of play.
  EXPECT_GE(std::stoi(*shown), energy);
  EXPECT_LE(std::stoi(*shown), energy + 4) << "a point comes back every five minutes";
  game.CloseDailyReward();
  game.Tap("Story");
  for (const char* chapter : {"1. ", "2. "}) {
    game.Tap("NextChapter");
    const Sight sight = game.WaitForText(chapter);
    EXPECT_TRUE(sight.Shows("30 / 30")) << sight.Describe();
  }
  game.Kill();
  WithProfile(data.Path(), [&] {
    // One past the tenth stage: the last stage of each chapter has been cleared too.
    EXPECT_EQ(LastStageUnlocked(1), 11);
    EXPECT_EQ(LastStageUnlocked(2), 11);
    EXPECT_EQ(SecureStore::GetFloat(keys::kGem), gems);
  });
}

TEST(StoryJourney, WalkingAndAttackingWinsTheFirstStageAndPaysForTheNext) {
  const TempFolder data;
  Game game({.dataFolder = data.Path(), .scene = "Story"});
  // The key stays down throughout the wait, so the monster keeps walking while the loop strikes
  // about once a second.
  game.Key("d", true);
  game.WaitFor(
      "the flag",
      [&](const Sight& sight) {
        game.Press("q");
        game.Pass(0.9f);
        return IsCleared(sight);
      },
      20);
  game.Key("d", false);
  CloseEndAdvertisement(game);
  game.Tap("Next");
  // The first stage has earned enough to enter the second.
  game.WaitForText("Chapter: 1 - 2");
}

TEST(StoryJourney, NothingInTheFirstStageHoldsUpOneWhoOnlyHitsEnemies) {
  const TempFolder data;
  Game game({.dataFolder = data.Path(), .scene = "Story"});
  Fighter(game).FightUntil("the flag", IsCleared, 60);
}

TEST(StoryJourney, AFallEndsTheAttemptAndBothWaysOutWork) {
  const TempFolder data;
  WithProfile(data.Path(), [] { StagePlace{1, 8}.MakeActive(); });
  Game game({.dataFolder = data.Path(), .scene = "Story"});
  for (const char* wayOut : {"Restart", "Quit"}) {
    // After Restart the fallen monster may still be in sight, so this waits for one with health
    // left.
    game.WaitFor("the monster",
                 [](const Sight& s) { return s.Player() && s.Player()->health > 0; });
    // The lift sets off as the monster nears; by then it is at the top again.
    game.Key("d", true);
    game.Pass(1);
    game.Key("d", false);
    game.Pass(2.4f);
    game.Key("d", true);
    // The depth shows that the attempt ended with a fall and not at the hands of an enemy.
    EXPECT_LT(game.WaitForText("Game Over").Player()->y, -5);
    game.Key("d", false);
    game.Pass(0.5f);
    game.Shot("story_game_over");
    game.Tap(wayOut);
  }
  game.WaitForScene("MainMenu");
}

class StoryTerrain : public testing::TestWithParam<const char*> {};

TEST_P(StoryTerrain, EveryGapAndPlatformCanBePassed) {
  const TempFolder data;
  PrepareMonster(data.Path(), GetParam(), 60);
  // Every stage that has either.
  for (const int index : {1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) {
    // Turns a running index into chapter and stage: with ten stages to a chapter, 13 is stage 4 of
    // chapter 2.
    const StagePlace place{index / kStagesPerChapter + 1, index % kStagesPerChapter + 1};
    SCOPED_TRACE(keys::StageId(place.chapter, place.stage));
    // The stage is chosen in the profile before the game opens it, hence a new game for each one.
    WithProfile(data.Path(), [&] { place.MakeActive(); });
    Game game({.dataFolder = data.Path(), .scene = "Story"});
    Explorer(game).ExploreUntil("the flag", IsCleared);
  }
}

// The shortest leap from the front foot, and the largest body.
INSTANTIATE_TEST_SUITE_P(Story, StoryTerrain, testing::Values("Bramok", "Trisker"));

}  // namespace

}  // namespace brumax
