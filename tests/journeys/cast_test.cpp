/*
 * Plays whole battles in the real game. The parameterised tests write a profile into the fixture's
 * temporary folder with PrepareMonster, then start a Game on that same folder, so the profile must
 * be finished before the Game is built. A Fighter plays the battle, and the test judges the last
 * Sight it gets back. The last test sends in a monster that only walks up and then takes the
 * blows.
 */
#include <gtest/gtest.h>

#include "content/templates/cast/bosses.h"
#include "journeys/driver/fighter.h"
#include "journeys/driver/profile.h"
#include "profile/roster/character_so.h"
#include "support/temp_folder.h"

namespace brumax {
namespace {

// NearestEnemy passes over the dead, so null means that the boss is beaten. The player is only
// looked at while an enemy still lives.
bool IsOver(const Sight& sight) { return !sight.NearestEnemy() || sight.Player()->health <= 0; }

// Walks into the boss's ground, and stops as its cutscene begins.
void Approach(Game& game, Fighter& fighter) {
  fighter.Walk(1);
  game.WaitFor("the boss's ground", [](const Sight& sight) {
    return sight.NearestEnemy()->x - sight.Player()->x < kBossApproach;
  });
  fighter.Walk(0);
}

// The parameter is a monster's ID.
class CastJourney : public testing::TestWithParam<std::string> {
 protected:
  Game::Options Against(std::string_view boss) const {
    return {data.Path(), fmt::format("Sparring{}", boss)};
  }

  TempFolder data;
};

std::vector<std::string> EveryMonster() {
  std::vector<std::string> ids;
  for (const auto& monster : ReadRoster()) ids.push_back(monster->ID);
  return ids;
}

TEST_P(CastJourney, TheMonsterBeatsEveryBoss) {
  for (std::string_view boss : kBossNames) {
    // The folder outlasts the round, so a monster already at level 3 isn't raised again for the
    // next boss.
    PrepareMonster(data.Path(), GetParam(), boss == "Dragon" ? 8 : 3);
    SCOPED_TRACE(boss);
    Game game(Against(boss));
    Fighter fighter(game);
    fighter.reach = 6.2f;
    game.Step(1);
    const Sight end = fighter.FightUntil("the end of the fight", IsOver, 120);
    EXPECT_GT(end.Player()->health, 0);
    game.Pass(5);
    game.Look();
  }
}

TEST_P(CastJourney, ItsSpecialHurtsABoss) {
  PrepareMonster(data.Path(), GetParam(), 1);
  Game game(Against("Zorvath"));
  Fighter fighter(game);
  game.Pass(41);
  Approach(game, fighter);
  game.WaitFor("the boss to come", [](const Sight& sight) {
    return sight.NearestEnemy()->x - sight.Player()->x < 9.5f;
  });
  game.Press("e");
  game.Pass(0.75f);
  game.Shot("special_" + GetParam());
  game.Pass(2);
  const Sight after = game.Look();
  // Of 500 health, 440 left would fail and 439 would pass.
  EXPECT_LT(after.NearestEnemy()->health, after.NearestEnemy()->maxHealth - 60);
}

INSTANTIATE_TEST_SUITE_P(Roster, CastJourney, testing::ValuesIn(EveryMonster()),
                         [](const auto& monster) { return monster.param; });

// This one has no parameter, so GetParam must not be called in it, and no monster is prepared.
TEST_F(CastJourney, EveryBossKillsAMonsterThatStandsStill) {
  for (std::string_view boss : kBossNames) {
    SCOPED_TRACE(boss);
    Game game(Against(boss));
    Fighter fighter(game);
    Approach(game, fighter);
    game.WaitFor("a wound", [](const Sight& sight) { return sight.Player()->health < 170; });
    game.Shot(fmt::format("boss_{}", boss));
    // Checking for exactly 0 also fails the test if IsOver came true because the boss was gone.
    EXPECT_EQ(game.WaitFor("death", IsOver, 90).Player()->health, 0);
    game.Pass(4);
    game.Look();
  }
}

}  // namespace
}  // namespace brumax
