/*
 * Plays the arena mode: waves of enemies in rings along a road, and swaps between the player's
 * monsters. EnterRing opens the scene, lets a test alter the battle, then carries an unhurtable
 * monster into a ring, which starts the fight. Tests kill the living enemies and watch when the
 * next wave, the slow motion or the end arrives. The selection test needs no ring and works from
 * saved values.
 */
#include "battle/enemies/base_enemy_ai.h"
#include "battle/hud/ui_manager.h"
#include "battle/modes/arena/battle_system.h"
#include "battle/modes/arena/tag_team.h"
#include "battle/modes/arena/timed_waves.h"
#include "battle/modes/spawning/character_switcher.h"
#include "content/modes/mode_test.h"
#include "engine/core/number_text.h"
#include "engine/core/time.h"

namespace brumax {
namespace {

class ArenaTest : public ModeTest {
 protected:
  // Opens the scene with the monster unhurtable, just inside the ring that starts at `left`.
  void EnterRing(
      float left, const std::function<void()>& prepare = [] {}) {
    Open("Arena");
    // Runs after the scene exists and before the monster gets to the ring, so changes to the waves
    // are in place when the battle begins.
    prepare();
    Player().EnableInVulnerable();
    // The road needs a frame for each chunk that it lays.
    for (float x = 0; x < left; x += 5) {
      // The monster travels 70 up in hops of 5, and comes down to the ground once the road is laid
      // as far as the ring.
      Player().transform.SetPosition(Vec2(x, 70));
      Step();
    }
    MovePlayer({left + 10, 0});
  }
  void KillAll() {
    for (EnemyBase* enemy : LivingEnemies()) Kill(enemy->GetHealthController());
  }
  static std::string Monster() {
    // Cuts the name at the first bracket, so "Zorvath(Clone)" gives "Zorvath". A name without one
    // is kept whole, as substr takes npos to mean the rest.
    return Player().gameObject.name.substr(0, Player().gameObject.name.find('('));
  }
};

TEST_F(ArenaTest, ABattleSpawnsAwayFromTheMonsterAndSlowsWhenOneEnemyIsLeft) {
  EnterRing(18, [] { The<BattleSystem>().waves[1].waveStartTime = 3; });
  BattleSystem& battle = The<BattleSystem>();
  const float nearest = battle.spawnPoints[1]->Position().x;
  MovePlayer({nearest, 0});
  for (size_t seen = LivingEnemies().size(), frame = 0; frame < 240; ++frame, Step()) {
    // Exchange stores the new count and returns the old one, so the check below runs on frames
    // when the count changed. The newcomer is last in the list and must be more than 10 from the
    // monster, which stands on a spawn point.
    if (std::exchange(seen, LivingEnemies().size()) == seen) continue;
    EXPECT_GT(std::abs(LivingEnemies().back()->transform.Position().x - nearest), 10);
  }
  ASSERT_EQ(LivingEnemies().size(), 4u);
  // Four enemies are alive. The first two kills leave three and two at normal speed; the third
  // leaves one and slows time to 0.2.
  for (const float scale : {1.f, 1.f, 0.2f}) {
    Kill(LivingEnemies()[0]->GetHealthController());
    Pass(0.3f);
    EXPECT_EQ(Time::Scale(), scale);
  }
  Pass(1);
  KillAll();
  // The second wave was set to start after 3 seconds, so the field is empty at 2.9 and has an
  // enemy at 3.1.
  Pass(2.9f);
  EXPECT_TRUE(LivingEnemies().empty());
  Pass(0.2f);
  EXPECT_EQ(LivingEnemies().size(), 1u);
}

TEST_F(ArenaTest, OneSpawnPointAnInflatedTotalAndAnEmptyWaveAllStillEnd) {
  int ends = 0;
  EnterRing(18, [&] {
    BattleSystem& battle = The<BattleSystem>();
    battle.spawnPoints.resize(1);
    // A total far above what the wave really spawns must not keep the battle waiting for enemies
    // that don't come.
    battle.waves[0].totalNoOfEnemies = 50;
    battle.waves[1].enemiesTypes.clear();
    battle.OnBattleOver.Add([&](Component&) { ++ends; });
  });
  for (int second = 0; second < 20; ++second, Pass(1)) KillAll();
  // Walks out of the ring and back in: the finished battle must not start or end again.
  MovePlayer({5, 0});
  MovePlayer({28, 0});
  Pass(2);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(LivingEnemies().empty());
}

TEST_F(ArenaTest, TheSiegeGoesOnAtOnceButTheFinalCountsDown) {
  EnterRing(70);
  Pass(7);
  KillAll();
  // Two frames are enough for the siege's next wave, whereas the final below shows its name and
  // stays empty for at least 3 seconds.
  Step(2);
  EXPECT_EQ(WarGameManager::Instance()->CurrentWaveNumber(), 1);
  EXPECT_EQ(LivingEnemies().size(), 1u);

  // Opens the scene again, so the final starts from a new battle and not from the siege's state.
  EnterRing(122);
  Pass(8);
  KillAll();
  Pass(3);
  EXPECT_TRUE(Shows("The Guard") && LivingEnemies().empty());
  Pass(2.5f);
  EXPECT_FALSE(Shows("The Guard") || LivingEnemies().empty());
}

TEST_F(ArenaTest, TheStoredSelectionStartsAndSwapsGoRoundTheUnlocked) {
  const struct {
    const char* selected;
    bool unlocked;
    std::vector<std::string> order;
  } cases[] = {
      {"Bramok", false, {"ShadowHound", "Zorvath", "ShadowHound", "Saurvex", "Bramok", "Zorvath"}},
      {"Zorvath",
       true,
       {"Saurvex", "Zorvath", "ShadowHound", "Saurvex", "Marrowmaw", "MechaZorvath", "Trisker",
        "Bramok"}},
      {"Trisker", false, {"Trisker", "Zorvath"}},
      {"Nobody", false, {"Zorvath", "ShadowHound"}},
  };
  for (const auto& [selected, unlocked, order] : cases) {
    SecureStore::SetString("CharacterSelected", selected);
    for (const std::string id : {"Marrowmaw", "MechaZorvath", "Trisker"})
      SecureStore::SetBool(id + " Unlocked", unlocked);
    Open("Arena");
    for (const std::string& expected : order) {
      Pass(0.5f);
      EXPECT_EQ(Monster(), expected) << selected;
      // Exactly one object has the tag, so the monster that was swapped out no longer counts as
      // the player.
      EXPECT_EQ(GameObject::FindAllWithTag("Player").size(), 1u) << selected;
      The<TagTeam>().Swap();
    }
  }
}

TEST_F(ArenaTest, ANewcomerTakesThePlaceAndEveryEnemyAndTheHudFollow) {
  // Swaps the first and third waves before the battle starts, so the third one's enemies are those
  // on the field at the swap.
  EnterRing(18, [] { std::swap(The<BattleSystem>().waves[0], The<BattleSystem>().waves[2]); });
  Pass(4);
  const float x = Player().transform.Position().x;
  The<TagTeam>().Swap();
  Step(3);
  EXPECT_EQ(Monster(), "Zorvath");
  EXPECT_NEAR(Player().transform.Position().x, x, 0.01f);
  ASSERT_FALSE(LivingEnemies().empty());
  for (const BaseEnemyAI* mind : GameObject::FindAll<BaseEnemyAI>()) {
    // The target may be a part of the monster and not its root, so descent from the new player is
    // what counts.
    EXPECT_TRUE(mind->target->IsChildOf(Player().transform));
  }
  EXPECT_EQ(UiManager::Instance()->DamageDisplay->text, "33");
}

}  // namespace

}  // namespace brumax
