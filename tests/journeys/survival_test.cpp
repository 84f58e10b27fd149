/*
 * Plays survival runs through the driver's Game and Fighter, and judges them by what a Sight of
 * the screen holds. The longest one goes from the menu through a health wave, the cards, two
 * deaths and one respawn, then opens the same data folder again to see what was saved. The others
 * bound the difficulty when the special is left out, and push the monster against the field's
 * edge. A temporary folder for each test keeps progress from leaking between them.
 */
#include <gtest/gtest.h>

#include "engine/storage/preferences.h"
#include "journeys/driver/fighter.h"
#include "journeys/driver/profile.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"
#include "support/temp_folder.h"

namespace brumax {
namespace {

constexpr float kFieldEnd = 24;

bool IsDead(const Sight& sight) { return sight.Player()->health == 0; }
bool PortalIsOpen(const Sight& sight) { return sight.Tagged("Portal"); }
bool IsBadlyHurt(const Sight& sight) { return sight.Player()->health < 95; }

// The wound has to come first, so that there is something to heal. Health is read once the portal
// is open, and the last check wants exactly 120 more, so a blow taken in between would fail it.
void TakeAHealthWave(Game& game, Fighter& fighter) {
  game.WaitFor("wounds", IsBadlyHurt, 120);
  fighter.FightUntil("the portal", PortalIsOpen);
  const float wounded = game.Look().Player()->health;
  fighter.FightUntil("the far side", [](const Sight& s) { return s.Player()->x > 18.5f; });
  // The crossing shows as a jump in x, from beyond 18.5 to below 0.
  const Sight arrival =
      game.WaitFor("the arrival", [](const Sight& s) { return s.Player()->x < 0; });
  EXPECT_TRUE(PortalIsOpen(arrival) && arrival.Shows("Wave 1")) << "a health wave isn't counted";

  game.Pass(2.1f);
  game.Shot("survival_health_wave");
  // Each round walks for a second in all, with the attack pressed 0.3 into it, until x reaches 15.
  while (game.Look().Player()->x < 15) {
    fighter.Walk(1);
    game.Pass(0.3f);
    fighter.hands.Press(Hands::Action::Attack);  // with the other thumb still down
    game.Pass(0.7f);
  }
  EXPECT_EQ(game.Look().Player()->health, wounded + 120);
}

class SurvivalRun : public testing::TestWithParam<Hands::Kind> {};

TEST_P(SurvivalRun, FromTheMenuToTheGameOverAndBack) {
  const TempFolder data;
  {
    // The inner block ends this game before the next one opens the folder, so the second can only
    // show what was saved.
    Game game({.dataFolder = data.Path()});
    Fighter fighter(game, GetParam());
    game.CloseDailyReward();
    game.Tap("Survival");
    game.WaitForText("Wave 1");
    TakeAHealthWave(game, fighter);

    fighter.FightUntil("the cards", [](const Sight& s) { return s.Button("Card1"); });
    EXPECT_TRUE(game.Look().Shows("Wave 5"));
    fighter.FightUntil("the next wave", Seeing("Wave 6"));

    // Nobody fights during this wait: the monster is left to the enemies until its health is 0.
    game.WaitFor("the monster's fall", IsDead, 120);
    game.Tap("Respawn");
    game.Pass(3.5f);
    fighter.Dismiss(game.Look());
    const Sight risen = game.WaitFor("the respawn", std::not_fn(IsDead));
    EXPECT_EQ(risen.Player()->health, 200);

    game.WaitFor("the second fall", IsDead, 120);
    const Sight over = game.WaitFor("the panel", [](const Sight& s) { return s.Button("Quit"); });
    EXPECT_FALSE(over.Button("Respawn")) << "it is offered once a run";
    game.Tap("DoubleGold");
    game.Pass(3.5f);
    fighter.Dismiss(game.Look());
    game.Tap("Quit");
    game.WaitForScene("MainMenu");
  }
  // Twice the 22 coins of four waves and the boss's hoard.
  Game game({.dataFolder = data.Path()});
  // Half of 424 is 212: the 22 coins and 190 from the hoard.
  game.WaitForText("424");
  game.Kill();
  WithProfile(data.Path(), [] {
    EXPECT_EQ(Preferences::GetInt(keys::kWave, 0), 5);
    EXPECT_EQ(Preferences::GetInt(keys::kTotalBossKilled, 0), 1);
    EXPECT_EQ(Preferences::GetInt(keys::kTotalMonsterKilled, 0), 22);
    EXPECT_GE(Preferences::GetInt(keys::kLevel, 0), 1);
    EXPECT_EQ(SecureStore::GetInt(keys::kTotalSpinTicket, 0), 2);
  });
}

INSTANTIATE_TEST_SUITE_P(Survival, SurvivalRun,
                         testing::Values(Hands::Kind::Keyboard, Hands::Kind::Gamepad,
                                         Hands::Kind::Thumbs));

class SurvivalTuning : public testing::TestWithParam<uint64_t> {};

TEST_P(SurvivalTuning, WalkingAndAttackingClearsThreeWavesButNotTen) {
  const TempFolder data;
  Game game({.dataFolder = data.Path(), .scene = "Survival", .seed = GetParam()});
  Fighter fighter(game);
  fighter.usesSpecial = false;
  game.WaitFor("an enemy", &Sight::NearestEnemy, 6);
  fighter.FightUntil("wave 4", Seeing("Wave 4"), 120);
  // Stops at death or once ten waves are cleared, whichever comes first, and only death passes.
  const Sight end = fighter.FightUntil(
      "the end", [](const Sight& sight) { return IsDead(sight) || sight.Shows("Wave 11"); }, 600);
  EXPECT_TRUE(IsDead(end));
}

INSTANTIATE_TEST_SUITE_P(Survival, SurvivalTuning, testing::Values(1, 2));

TEST(Survival, TheMonsterStaysOnTheFieldAndIsShownTheWayToThePortal) {
  const TempFolder data;
  Game game({.dataFolder = data.Path(), .scene = "Survival"});
  Fighter fighter(game);
  fighter.FightUntil("the portal", PortalIsOpen);
  fighter.Walk(-1);
  for (int i = 0; i < 40; ++i) {
    // Every third press is an attack and the other two are jumps, all while walking left.
    fighter.hands.Press(i % 3 ? Hands::Action::Jump : Hands::Action::Attack);
    game.Pass(0.4f);
    const Sight sight = game.Look();
    ASSERT_GT(sight.Player()->x, -kFieldEnd);
    ASSERT_GT(sight.Player()->y, -0.1f);
  }
  // 5 - 24 is -19, so the monster must have come within 5 of the edge; otherwise one that never
  // moved would pass the checks above.
  EXPECT_LT(game.Look().Player()->x, 5 - kFieldEnd);
  EXPECT_TRUE(game.Look().Shows("Portal"));
  fighter.FightUntil("the next wave", Seeing("Wave 2"));
}

}  // namespace
}  // namespace brumax
