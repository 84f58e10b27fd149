/*
 * Runs the main menu as a player meets it across several launches of the game: daily rewards, the
 * wheel, the arcade page, the leaderboards and the loading screen. Launch restarts the engine and
 * opens the menu, while saved values stay in the stores, so a second Launch stands for coming back
 * later. Tests seed the stores first, set the wall clock by hand, press buttons by name and judge
 * the payout by the change in saved currency.
 */
#include "content/scenes/main_menu_scene.h"
#include "content/scenes/persistent_objects.h"
#include "engine/core/wall_clock.h"
#include "engine/storage/culture.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/ui_text.h"
#include "profile/menus/arcade_menu.h"
#include "profile/menus/loading_screen.h"
#include "profile/rewards/daily/daily_reward_manager.h"
#include "profile/rewards/wheel.h"
#include "profile/save/secure_store.h"
#include "support/device_settings.h"
#include "support/engine_test.h"
#include "support/hands.h"

namespace brumax {
namespace {

using namespace std::chrono_literals;

class MainMenuTest : public EngineTest {
 protected:
  // Added at the end, so the scenes already configured keep their indexes, which LoadScene uses
  // below.
  MainMenuTest() { config.scenes.push_back({"MainMenu", BuildMainMenuScene}); }

  void Launch() {
    Restart();
    // Set after Restart, which would otherwise leave the device's own culture in force, and before
    // anything that reads saved dates is built.
    if (language) Culture::Current() = *language;
    CreatePersistentObjects();
    engine->Open("MainMenu");
    Step(2);
  }
  static void MoveClock(std::chrono::seconds by) {
    // The time is worked out once, at the call, and the clock then stands still. MoveClock(0s)
    // thus stops it at the present, and Pass moves game time without moving it.
    WallClock::Use([time = WallClock::Now() + by] { return time; });
  }
  // A reward may be paid in either currency, so the two are added.
  static float Wealth() {
    return SecureStore::GetFloat("TotalGold") + SecureStore::GetFloat("Gem");
  }
  static bool DailyWindowIsOpen() { return GameObject::Find("DailyWindow") != nullptr; }
  // The day that is ready, which pays.
  bool Claim(int day) {
    const float before = Wealth();
    if (!PressButton("Day" + std::to_string(day)) || !PressButton("Claim")) return false;
    // Claims once more after the button has done so. This only tells that something was paid; the
    // first test below checks that it was paid once.
    The<DailyRewardManager>().ClaimReward();
    return Wealth() > before;
  }

  DeviceSettings device;
  std::optional<Culture> language;  // in place of the device's
};

TEST_F(MainMenuTest, DailyRewardsComeTwentyHoursApartAndStartOver) {
  MoveClock(0s);
  Launch();
  // Eight claims go one past the week: claim 7 gives 7 % 7 + 1, so Day1 comes round again.
  for (int claim = 0; claim < 8; ++claim) {
    const std::string day = "Day" + std::to_string(claim % 7 + 1);
    const float before = Wealth();
    ASSERT_TRUE(PressButton(day) && PressButton("Claim")) << day;
    // A repeated claim must add nothing, as the exact difference below would show.
    The<DailyRewardManager>().ClaimReward();
    EXPECT_EQ(Wealth() - before,
              The<DailyRewardManager>().rewardDatabase.GetReward(claim % 7).Amount);
    EXPECT_FALSE(PressButton(day));

    // One second short of the wait, a new launch offers nothing. The last second then passes with
    // the menu open, so the window has to appear without another launch.
    MoveClock(20h - 1s);
    Launch();
    EXPECT_FALSE(GameObject::Find("DailyWindow"));
    MoveClock(1s);
    Pass(5);
  }
}

TEST_F(MainMenuTest, AReadyRewardStaysReadyUntilItIsClaimed) {
  MoveClock(0s);
  Launch();
  EXPECT_TRUE(DailyWindowIsOpen());
  MoveClock(1h);
  Launch();
  EXPECT_TRUE(DailyWindowIsOpen());
  EXPECT_TRUE(Claim(1));

  MoveClock(20h);
  Launch();
  // By now 25 hours have gone by and the game has been opened twice since the claim, yet day 2 is
  // neither skipped nor lost.
  MoveClock(5h);
  Launch();
  EXPECT_TRUE(Claim(2));
}

// Each trip claims a day, moves or changes language, and comes back to the menu just before and at
// the next reward. Day and month swapped, 14 March doesn't read.
TEST_F(MainMenuTest, AChangeOfZoneOrLanguageNeitherHastensNorHoldsUpTheNextReward) {
  const Culture british{'.', '/', Culture::DateOrder::DayMonthYear};
  struct Trip {
    const char *from, *to;
    std::optional<Culture> after;
  };
  // POSIX zones count hours west of UTC as positive, so HST10 is ten behind and LINT-14 fourteen
  // ahead. They are 24 hours apart: the time of day agrees while the date differs by one.
  const Trip trips[] = {
      {"HST10", "LINT-14", {}},  // a day east
      {"LINT-14", "HST10", {}},  // a day west
      {"UTC0", "UTC0", british},
      {"CET-1CEST,M3.5.0,M10.5.0/3", "NPT-5:45", british},
  };
  MoveClock(0s);
  int day = 0;
  for (const Trip& trip : trips) {
    device.MoveTo(trip.from);
    // The claim is saved under the device's own culture, and the next launch may have to read it
    // under another.
    language.reset();
    Launch();
    ASSERT_TRUE(Claim(++day)) << trip.from;
    device.MoveTo(trip.to);
    language = trip.after;
    MoveClock(20h - 1s);
    Launch();
    EXPECT_FALSE(DailyWindowIsOpen()) << trip.from << " to " << trip.to;
    // Brings the clock to exactly 20 hours after the claim, so the next trip finds its own day
    // ready.
    MoveClock(1s);
    Pass(5);
    EXPECT_TRUE(DailyWindowIsOpen()) << trip.from << " to " << trip.to;
  }
}

TEST_F(MainMenuTest, AClaimTimeAfterNowStartsTheWaitAgainFromNow) {
  // The index counts from zero, so 1 stands for day 2, the one claimed at the end.
  SecureStore::SetInt("Next Reward Index", 1);
  SecureStore::SetString("Reward Claim DateTime", "03/20/2026 12:00:00");
  MoveClock(0s);
  Launch();
  EXPECT_FALSE(DailyWindowIsOpen());
  // Twenty hours from the launch are enough, however far ahead the stored time lies.
  MoveClock(20h);
  Launch();
  EXPECT_TRUE(Claim(2));
}

TEST_F(MainMenuTest, ABadDailyRecordStartsTheCycleAfresh) {
  // Both halves of the record are unusable: the index is past the seven days and the time doesn't
  // read as a date.
  SecureStore::SetInt("Next Reward Index", 70);
  SecureStore::SetString("Reward Claim DateTime", "yesterday");
  Launch();
  EXPECT_TRUE(PressButton("Day1"));
}

TEST_F(MainMenuTest, DaysThatWereNeverClaimedAreNotTicked) {
  Launch();
  // The second launch reads what the first one saved, with nothing claimed in between.
  Launch();
  EXPECT_FALSE(The<DailyRewardManager>().lastDailyButton->claimedImage->IsActive());
}

TEST_F(MainMenuTest, OnServerTimeNothingIsClaimedOffline) {
  Launch();
  auto& daily = The<DailyRewardManager>();
  daily.useServerTime = true;
  daily.ClaimReward();
  EXPECT_EQ(Wealth(), 0);
}

TEST_F(MainMenuTest, TheWheelPaysWhatIsPaintedUnderThePointerAsItStops) {
  constexpr int kSpins = 16;
  SecureStore::SetInt("TotalSpinTicket", kSpins);
  Launch();
  PressButton("Wheel");
  Wheel& wheel = The<Wheel>();
  for (int spin = 0; spin < kSpins; ++spin) {
    const float before = Wealth();
    ASSERT_TRUE(PressButton("Spin"));
    // A call during the spin must not take another ticket. If it did, the 16 tickets would run out
    // before the 16 spins.
    wheel.SpinWheel();
    while (!wheel.backButon->IsActive()) Step();
    const float paid = Wealth() - before;

    Pass(1);
    const auto labels = GameObject::Find("Stand")->GetComponentsInChildren<UiText>();
    // The pointer is at the top, so the label with the greatest height is the one it shows.
    const UiText* top =
        std::ranges::max(labels, {}, [](UiText* l) { return l->transform.Position().y; });
    EXPECT_EQ(top->text, std::to_string(int(paid)));
  }
  // The default of -1 tells a stored zero from a missing entry.
  EXPECT_EQ(SecureStore::GetInt("TotalSpinTicket", -1), 0);
}

TEST_F(MainMenuTest, TheArcadeOpensStagesInTurnAndOnlyPreviewsGems) {
  SecureStore::SetInt("Max Stage", 2);
  Launch();
  PressButton("Arcade");
  Step();
  for (const ArcadeStageButton* stage : GameObject::FindAll<ArcadeStageButton>()) {
    // With 2 stored, stages 1 to 3 can be entered and later ones are shut. Gems show from stage 3
    // on, so 1 and 2 no longer offer them.
    EXPECT_EQ(stage->button->interactable, stage->stageNum <= 3);
    EXPECT_EQ(stage->gemUI->IsActive(), stage->stageNum >= 3);
  }
  auto& preview = The<ArcadeController>();
  // The order matters: the last two can't be read as a whole number in range, so the display keeps
  // the -2 of the case before.
  const std::pair<const char*, const char*> cases[] = {
      {"149", "2"}, {"-149", "-2"}, {"lots", "-2"}, {"99999999999", "-2"}};
  for (const auto& [gold, gems] : cases) {
    preview.goldInputField->SetText(gold);
    EXPECT_EQ(preview.gemOutputDisplay->text, gems) << gold;
  }
  EXPECT_EQ(Wealth(), 0);
}

TEST_F(MainMenuTest, TheLeaderboardsKeepTheBestScore) {
  // The worse score comes second, and 12 must still be listed after a new launch.
  for (int wave : {12, 5}) {
    Preferences::SetInt("Wave", wave);
    Launch();
    PressButton("Leaderboards");
    EXPECT_TRUE(std::ranges::any_of(GameObject::FindAll<UiText>(),
                                    [](UiText* label) { return label->text == "12"; }));
  }
}

TEST_F(MainMenuTest, TheLoadingBarDecidesWhenTheSceneChanges) {
  Launch();
  LoadingScreen& loader = *LoadingScreen::Instance();
  loader.LoadScene(1);
  Pass(0.9f);
  // Asked for during a load, this second scene is ignored: the first one arrives between 0.9 and
  // 1.1 seconds.
  loader.LoadScene(0);
  EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
  Pass(0.2f);
  EXPECT_EQ(Scenes::ActiveName(), "Second");
  EXPECT_EQ(loader.loadingText->text, "Loading... 100");
  EXPECT_TRUE(loader.loaderCanvas->IsActive());
  // With time stopped the canvas must still go away, so its closing can't depend on scaled time.
  Time::SetScale(0);
  Pass(1);
  EXPECT_FALSE(loader.loaderCanvas->IsActive());
}

}  // namespace
}  // namespace brumax
