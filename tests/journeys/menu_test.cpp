/*
 * Drives the game through its menus as a player would, by button names and touches, and checks
 * what the counters, the texts and the saved profile then hold. Each test has a fresh data folder;
 * a second Launch within a test restarts the game on the same folder, which shows what was really
 * saved. Counted reads gold, gems and tickets off the screen, and GoHome closes panels until the
 * main menu is in view. While the daily reward is unclaimed its panel lies over the menu at the
 * start, so most journeys first claim it or tap Close.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"
#include "journeys/driver/fighter.h"
#include "journeys/driver/game.h"
#include "journeys/driver/profile.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace brumax {
namespace {

// The three counters, which stand side by side before the energy's "20/20".
struct Totals {
  int gold, gems, tickets;
  bool operator==(const Totals&) const = default;
};

// A failed comparison prints its totals through this.
std::ostream& operator<<(std::ostream& out, const Totals& totals) {
  return out << totals.gold << " gold, " << totals.gems << " gems, " << totals.tickets
             << " tickets";
}

class MenuJourney : public testing::Test {
 protected:
  void Launch(std::string scene = "MainMenu", std::vector<std::string> arguments = {}) {
    // Ends the running game first, so that the new one starts from what the old one left in the
    // folder.
    game.reset();
    game.emplace(Game::Options{data.Path(), std::move(scene), 1, std::move(arguments)});
  }
  void Redeem(const std::string& code) {
    game->Tap("Redeem");
    game->Do("type " + code);
    game->Tap("Submit");
  }
  void Swipe(float x, float y, float dx, float dy) { game->Drag(x, y, x + dx, y + dy); }
  void DoubleTap(const std::string& name) {
    game->Pass(0.5f);
    // The button's place is looked up once, before the first touch, so the second tap lands there
    // even if the first has already closed or replaced the button. Each phase gets one frame, so
    // both taps are over within four.
    const Sight sight = game->WaitFor(name, [&](const Sight& s) { return s.Button(name); });
    for (const char* phase : {"down", "up", "down", "up"}) {
      game->Touch(0, phase, sight.Button(name)->CenterX(), sight.Button(name)->CenterY());
      game->Step(1);
    }
  }
  // Once the counting has ended.
  Totals Counted() {
    game->Pass(1);
    const std::vector<std::string> texts = game->Look().texts;
    // The counters are found by their place: in "600", "0", "3", "20/20" the three texts before
    // the energy are gold, gems and tickets. The search goes by "/20" because the number before it
    // varies. With fewer than three texts before it, the indices below would reach in front of the
    // list, so that case throws.
    const auto energy = std::ranges::find_if(texts, [](auto& t) { return t.ends_with("/20"); });
    if (energy == texts.end() || energy - texts.begin() < 3)
      throw std::runtime_error("no counters");
    return {std::stoi(energy[-3]), std::stoi(energy[-2]), std::stoi(energy[-1])};
  }
  // The wheel hides its `Close` while it turns.
  void GoHome() {
    // Allows ten taps on Close at most. A failed ASSERT_GT leaves just this helper and not the
    // test, so a caller that must stop too wraps the call in ASSERT_NO_FATAL_FAILURE.
    for (int left = 10; !game->Look().Button("Survival"); --left) {
      ASSERT_GT(left, 0) << "no way back from " << game->Look().Describe();
      game->Tap("Close");
    }
  }

  // Declared before the game and so destroyed after it: the folder must outlast the game that uses
  // it.
  TempFolder data;
  std::optional<Game> game;
};

TEST_F(MenuJourney, ANewPlayerFindsEverythingAsItWasLeft) {
  Launch("");
  game->Taps({"Day1", "Claim", "Close"});
  Redeem("WELCOME");
  game->WaitForText("Welcome Pack");
  // The first day pays 100 gold, and the code adds 500 gold and 3 tickets.
  EXPECT_EQ(Counted(), (Totals{600, 0, 3}));

  GoHome();
  game->Taps({"Wheel", "Spin", "Great"});
  // The prize is a matter of luck, so the totals after the spin are the base for the sums below.
  // Starting from 600 gold and no gems, it must have been at least 200 gold or else 10 gems.
  Totals expected = Counted();
  EXPECT_EQ(expected.tickets, 2);
  EXPECT_TRUE(expected.gold >= 800 || expected.gems == 10);

  game->Taps({"Close", "Shop", "Gem420", "Complete", "GoldTab", "GoldPack1"});
  game->WaitForText("Buy 500 Gold for 10 Gems");
  game->Taps({"Yes", "EnergyTab", "EnergyPack1", "Yes", "Close", "Monsters", "Upgrade", "Next"});
  game->WaitForText("Zorvath");
  Swipe(500, 350, -200, 0);
  game->Taps({"Unlock", "Yes", "Select", "Close"});
  // Gold gains the pack's 500 and loses 250 for the upgrade. Of the 420 gems bought, 10 go on the
  // gold, 5 on the energy and 80 on the monster. After a prize of 10 gems, for example, this
  // leaves 850 gold and 335 gems.
  expected.gold += 500 - 250;
  expected.gems += 420 - 10 - 5 - 80;
  EXPECT_EQ(Counted(), expected);

  game->Tap("Survival");
  Sight sight = game->WaitFor("the monster", [](const Sight& s) { return s.Player(); });
  EXPECT_TRUE(sight.Player()->name.starts_with("ShadowHound")) << sight.Player()->name;
  Fighter(*game).FightUntil("the second wave", [](const Sight& s) { return s.Shows("Wave 2"); });

  // Restarts in the middle of a fight. The gold earned there must already have been saved, while
  // the gems stay as they were.
  Launch();
  const Totals found = Counted();
  EXPECT_GT(found.gold, expected.gold);
  EXPECT_EQ(found.gems, expected.gems);
  // A new player starts with 20 energy, so the purchase has gone above the maximum, and the
  // surplus outlives the restart.
  EXPECT_TRUE(game->Look().Shows("25/20"));
  game->Tap("Monsters");
  sight = game->WaitForText("Shadow Hound");
  EXPECT_TRUE(sight.Shows("Selected"));
  game->Tap("Previous");
  game->WaitForText("Zorvath");
  game->Tap("Previous");
  // The button names the level after the one it would replace as current: Bramok began at level 1,
  // was upgraded once to 2, and is now offered 3.
  game->WaitForText("Lv3 Upgrade");
  game->Taps({"Close", "Daily"});
  sight = game->WaitForText("Next Reward at : ");
  EXPECT_FALSE(sight.Button("Day1") || sight.Button("Day2"));
  // The game ends before the test opens the same profile itself.
  game.reset();
  WithProfile(data.Path(), [] {
    EXPECT_TRUE(SecureStore::GetBool(keys::MonsterUnlocked("ShadowHound"))) << "for the arena";
  });
}

TEST_F(MenuJourney, RefusalsChangeNothingAndPointToTheShop) {
  Launch();
  game->Taps({"Close", "Monsters", "Upgrade"});
  game->WaitForText("You need 250 more Gold!.");
  // The refusal lies over the monsters' screen, so a tap on what is beneath it must fail.
  EXPECT_FALSE(game->Try("tap Next"));
  // "More" leads straight to the shop's page for whatever is lacking, so no tab is tapped: first
  // the gold packs, then the gems. The gold pack costs 40 gems, which a new player lacks as well.
  game->Taps({"More", "GoldPack2", "Yes"});
  game->WaitForText("You need 40 more Gem!.");
  game->Taps({"More", "Gem80"});
  game->WaitForText("No money is charged");
  // The purchase is turned down in both ways, by Cancel and by Close. The zero totals further down
  // prove that neither one paid out.
  game->Taps({"Cancel", "Gem80", "Close", "Close", "Previous"});

  // Neither while a locked monster walks in, nor when it has arrived.
  game->Taps({"Select", "Unlock", "Yes"});
  game->WaitForText("You need 650 more Gem!.");
  GoHome();
  game->Taps({"Wheel", "Spin"});
  game->WaitForText("No spin ticket left. Beat a boss, or take a free one.");
  // This launch was given no web server, so the free ticket finds no connection.
  game->Tap("FreeTicket");
  game->WaitForText("No connection. The free ticket needs one.");
  EXPECT_TRUE(game->Look().Button("Spin"));
  GoHome();
  game->Tap("Retry");
  game->WaitForText("Still no connection.");
  game->Tap("Arcade");
  game->Pass(0.5f);
  EXPECT_TRUE(game->Look().Button("Stage1") && !game->Look().Button("Stage2"));
  game->Tap("Locked2");
  game->WaitForText("Clear stage 1 first.");
  // After all these refusals nothing has been gained or spent.
  EXPECT_EQ(Counted(), (Totals{0, 0, 0}));
  // Typing takes the place of the preview's "0", at each new editing.
  for (const char* typed : {"250", "9"}) {
    game->Tap("GoldField");
    game->Do(std::string("type ") + typed);
    // Had the second number been added to the first, the caption would read "2509".
    EXPECT_TRUE(game->Look().Button("GoldField")->caption == typed) << typed;
    game->Tap("Convert");
  }

  // The field keeps letters and digits only, so the third is the code itself.
  const std::string wrong = "There is no such code. Capitals matter.";
  const std::string used = "That code has been used already.";
  for (const auto& [code, answer] :
       std::vector<std::pair<std::string, std::string>>{{"thanks", wrong},
                                                        {"é🐉" + std::string(500, 'W'), wrong},
                                                        {"THA-NKS", ""},
                                                        {"THANKS", used}}) {
    GoHome();
    Redeem(code);
    if (!answer.empty()) game->WaitForText(answer);
  }
  // After a restart the refusal has to come from the saved profile, not from the memory of the
  // game that took the code.
  Launch();
  game->Tap("Close");  // the first daily reward, which still waits for its claim
  Redeem("THANKS");
  game->WaitForText(used);
  // The code was entered three times in all, once with a hyphen and twice without, and its 30 gems
  // were paid once.
  EXPECT_EQ(Counted(), (Totals{0, 30, 0}));
  game->Taps({"Close", "Monsters"});
  // The tap on Select while a locked monster was in view has changed nothing.
  EXPECT_TRUE(game->WaitForText("Bramok").Shows("Selected"));
  game->Taps({"Close", "Story", "Locked Chapter 1 - 2"});
  game->WaitForText("Clear the stage before it first.");
  game->Taps({"Close", "Monsters"});
  // A portrait brings its monster round, the shorter way: here, back past the first.
  game->Tap("TriskerPortrait");
  game->WaitForText("Trisker");
  game->Tap("ShadowHoundPortrait");
  EXPECT_TRUE(game->WaitForText("Shadow Hound").Shows("Unlock"));
}

TEST_F(MenuJourney, DoubleTapsActOnce) {
  Launch();
  game->Tap("Day1");
  // From here on, each payment or purchase is tapped twice in quick succession. The sum at the end
  // shows if one of them counted double.
  DoubleTap("Claim");
  GoHome();
  Redeem("WELCOME");
  GoHome();
  game->Taps({"Shop", "Gem80"});
  DoubleTap("Complete");
  GoHome();
  game->Taps({"Shop", "GoldTab", "GoldPack1"});
  DoubleTap("Yes");
  GoHome();
  game->Tap("Monsters");
  DoubleTap("Upgrade");
  game->Taps({"Close", "Wheel"});
  DoubleTap("Spin");
  // In order: the daily reward, the code, the gold pack and the upgrade, which make 850. The 80
  // gems bought less 10 for the pack leave 70, and one of 3 tickets is spent. The wheel's prize is
  // not yet in these counters.
  EXPECT_EQ(Counted(), (Totals{100 + 500 + 500 - 250, 70, 2}));
}

// Two windows on one folder, both open on the menu before either redeems: the code pays once.
TEST_F(MenuJourney, ACodeRedeemedInOneWindowIsUsedInTheOther) {
  Launch();
  game->Tap("Close");
  Game other({data.Path(), "MainMenu"});
  other.Tap("Close");
  Redeem("WELCOME");
  GoHome();
  const Totals paid = Counted();
  // Without this, a code that paid nobody would pass the comparison at the end.
  EXPECT_GT(paid.gold, 0);
  other.Tap("Redeem");
  other.Do("type WELCOME");
  other.Tap("Submit");
  other.WaitForText("That code has been used already.");
  other.Kill();
  // Both earlier games are gone by the time the counters are read, so this is what the folder
  // holds.
  Launch();
  EXPECT_EQ(Counted(), paid);
}

// Both windows show Bramok at level 1 when the first upgrades it: the second's upgrade then pays
// the price of the next level, and neither pays twice for one level.
TEST_F(MenuJourney, AnUpgradeInOneWindowIsCountedInTheOther) {
  // Written before either window opens, so that both start with the same gold, enough for several
  // upgrades.
  WithProfile(data.Path(), [] { SecureStore::SetFloat(keys::kTotalGold, 5000); });
  Launch();
  game->Taps({"Close", "Monsters"});
  Game other({data.Path(), "MainMenu"});
  other.Taps({"Close", "Monsters"});
  game->Tap("Upgrade");
  game->WaitForText("Lv3 Upgrade");
  other.Tap("Upgrade");
  // The second window skips from offering level 2 to offering level 4, because its tap bought
  // level 3.
  other.WaitForText("Lv4 Upgrade");
  other.Kill();
  Launch();
  game->Tap("Close");
  // Two different prices leave 4375. Paying the first price twice would leave 4500.
  EXPECT_EQ(Counted().gold, 5000 - 250 - 375);
  game->Tap("Monsters");
  game->WaitForText("Lv4 Upgrade");
}

TEST_F(MenuJourney, TheFreeTicketTakesAWholeAdvertisement) {
  LoopbackServer web;
  // One page that answers is enough for the game to find a connection.
  web.Answer("/", "hello");
  Launch("MainMenu", {"--web", web.Url(), "--realtime"});
  game->Taps({"Close", "Wheel", "FreeTicket"});
  game->WaitForText("Reward in 2");
  game->Shot("advertisement");
  // The first advertisement is closed before its countdown ends, the second is watched through.
  // One ticket at the end means that the first paid nothing.
  game->Taps({"Close", "FreeTicket"});
  game->WaitForText("Reward earned");
  game->Tap("Close");
  EXPECT_EQ(Counted().tickets, 1);
}

TEST_F(MenuJourney, RandomTapsAndSwipesDoNoHarm) {
  constexpr int kGestures = 20'000;
  // These names lead to other scenes or out of the game. They are compared by their beginnings, so
  // "Stage" covers "Stage1" as well.
  const auto leavesTheMenu = [](const Sight::Widget& widget) {
    for (const char* name : {"Survival", "Arena", "Online", "Stage", "Start", "Quit"}) {
      if (widget.name.starts_with(name)) return true;
    }
    return false;
  };
  Launch();
  game->Tap("Close");
  Redeem("WELCOME");
  RandomStream random;
  for (int done = 0; done < kGestures;) {
    const Sight sight = game->Look();
    ASSERT_EQ(sight.scene, "MainMenu");
    float x = random.Range(0.f, 1280.f), y = random.Range(0.f, 720.f);
    // Half of them are aimed, or the deeper screens would seldom be reached.
    if (!sight.buttons.empty() && random.Value() < 0.5f) {
      const Sight::Widget& aim = sight.buttons[random.Range(0, int(sight.buttons.size()))];
      x = aim.CenterX();
      y = aim.CenterY();
    }
    // A gesture that starts on such a button, or within 8 pixels of its edge, is thrown away
    // before it is counted, so the loop still makes the full number of gestures.
    if (std::ranges::any_of(sight.buttons, [&](const Sight::Widget& w) {
          return leavesTheMenu(w) && std::abs(x - w.CenterX()) < w.w / 2 + 8 &&
                 std::abs(y - w.CenterY()) < w.h / 2 + 8;
        })) {
      continue;
    }
    // One gesture in five is a swipe of up to 300 pixels each way. For the others the range
    // shrinks to zero, and a drag that goes nowhere is a tap.
    const float reach = random.Value() < 0.2f ? 300 : 0;
    Swipe(x, y, random.Range(-reach, reach), random.Range(-reach, reach));
    // The totals are read after every 200th gesture, 100 times in all, from the main menu, where
    // the counters are in view.
    if (++done % 200 != 0) continue;
    ASSERT_NO_FATAL_FAILURE(GoHome());
    const Totals totals = Counted();
    ASSERT_GE(std::min({totals.gold, totals.gems, totals.tickets}), 0);
  }
}

// With BRUMAX_SHOTS set, this also saves a picture of every screen at each size.
TEST_F(MenuJourney, EveryControlFitsTheScreenAndAThumb) {
  const std::vector<std::string> route = {
      "Day1",  "Claim", "Close",    "Monsters",     "Previous",  "Unlock",       "Yes",
      "More",  "Gem80", "Complete", "GoldTab",      "EnergyTab", "Close",        "Close",
      "Wheel", "Close", "Arcade",   "Close",        "Redeem",    "Close",        "Settings",
      "Close", "News",  "Close",    "Leaderboards", "Close",     "Achievements", "Close"};
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2400, 1080}}) {
    // The route begins with the first day's reward, which can be claimed once per profile, so each
    // size needs a new one.
    const TempFolder fresh;
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    Game sized({fresh.Path(), "MainMenu", 1, {"--size", size}});
    // The limit of 64 pixels at 1280x720 scales with the tighter side: 1024x768 gives 0.8 and 51.2
    // pixels, 2400x1080 gives 1.5 and 96.
    const float thumb = 64 * std::min(float(width) / 1280, float(height) / 720);
    // Starting at 10 keeps all 28 numbers at two digits, so the pictures sort in the order of the
    // route.
    int step = 10;
    for (const std::string& name : route) {
      sized.Pass(1);
      sized.Shot("menu-" + size + "-" + std::to_string(step++));
      for (const Sight::Widget& w : sized.Look().buttons) {
        SCOPED_TRACE(w.name + " at " + size);
        EXPECT_GE(std::min(w.w, w.h), thumb);
        EXPECT_TRUE(w.x >= 0 && w.y >= 0 && w.x + w.w <= float(width) &&
                    w.y + w.h <= float(height));
      }
      sized.Tap(name);
    }
  }
}

TEST_F(MenuJourney, TheIntroEndsAtATapOrAKey) {
  Launch("");
  game->Step(5);
  game->Press("space");
  EXPECT_EQ(game->Look().scene, "MainMenu");
  Launch("");
  game->Step(5);
  // A swipe without length serves as the tap.
  Swipe(900, 200, 0, 0);
  EXPECT_EQ(game->Look().scene, "MainMenu");
}

}  // namespace
}  // namespace brumax
