/*
 * Plays story stages in the real scenes and checks what they store, pay and show, along with their
 * hazards, props and menu. A stage is chosen by making its place active and then opening the Story
 * scene, which reads it. Finish sets the clock and health to just meet or just miss the stage's
 * tasks and then brings the player to the goal. Results are read back from SecureStore, so values
 * written before Enter stand for earlier progress.
 */
#include "battle/common/universal_trigger.h"
#include "battle/enemies/bosses/dragon_boss_ai.h"
#include "battle/modes/loot/breakable_object.h"
#include "battle/modes/loot/interaction_manager.h"
#include "battle/modes/platforms/falling_platfrom.h"
#include "battle/modes/stage/hazards.h"
#include "battle/modes/story/story_manager.h"
#include "battle/modes/story/timer.h"
#include "content/modes/mode_test.h"
#include "content/stages/story_book.h"
#include "profile/rewards/energy_handler.h"

namespace brumax {
namespace {

class StoryTest : public ModeTest {
 protected:
  // The place must be active before the scene opens, or the scene would start with the stage
  // chosen earlier.
  void Enter(int chapter, int stage) {
    StagePlace{chapter, stage}.MakeActive();
    Open("Story");
  }
  // Meets or misses each task by a single unit. The time task holds while secondsLeft is at most
  // timeRequired, so adding one misses it. With 50% health required, 50 damage leaves 50 of 100
  // and passes, while 51 leaves 49 and fails. The player is then set down above the goal, and the
  // wait lets the ending play out.
  void Finish(bool inTime, bool inHealth) {
    const StoryStageData& data = StoryStageInfo::Instance()->stageData;
    Timer::Instance()->secondsLeft = int(data.timeRequired) + !inTime;
    HealthController& health = Player().GetHealthController();
    health.SetMaxHealth(100);
    health.DealDamage({100 - int(data.healthPercentageRequired) + !inHealth});
    MovePlayer(GameObject::FindWithTag("Goal")->transform.Position2D() + Vec2(0, 9));
    Pass(3.2f);
  }
  static const StoryStageData& Active() { return StoryStageInfo::Instance()->stageData; }
};

TEST_F(StoryTest, AReplayPaysLessAndNeverLosesStarsTasksOrProgress) {
  SecureStore::SetInt("Chapter 1 LastStageUnlocked", 4);
  Enter(1, 4);
  The<StoryStageInfo>().stageData.goldReward = 45;
  // A copy, because entering the stage again replaces the scene that a reference would point into.
  const StoryStageData data = Active();
  Finish(false, true);
  EXPECT_EQ(SecureStore::GetInt("Chapter 1 - 4 Stars"), 2);
  EXPECT_TRUE(data.HealthTaskComplected() && !data.TimeTaskComplected());
  EXPECT_TRUE(SecureStore::GetBool("Chapter 1 - 5 IsUnlocked"));
  EXPECT_EQ(LastStageUnlocked(1), 5);
  const float experience = SecureStore::GetFloat("EXP");

  // Stands for progress beyond this stage: finishing stage 4 again must not set it back to 5.
  SecureStore::SetInt("Chapter 1 LastStageUnlocked", 7);
  Enter(1, 4);
  The<StoryStageInfo>().stageData.goldReward = 45;
  Finish(false, false);
  // Leaves the goal and reaches it again, this time with both tasks met, to show that a second
  // crossing changes neither pay nor stars.
  MovePlayer({7, 0});
  Finish(true, true);  // the line counts once
  EXPECT_TRUE(Shows("Collected"));
  // The first clear pays the full 45 and the replay half of it, rounded down to 22. Gems are paid
  // for the first clear alone, and the replay's experience is an eighth.
  EXPECT_EQ(SecureStore::GetFloat("TotalGold"), 45 + 22);
  EXPECT_EQ(SecureStore::GetFloat("Gem"), data.gemReward);
  EXPECT_EQ(SecureStore::GetFloat("EXP"), experience + data.xP / 8);
  EXPECT_EQ(SecureStore::GetInt("Chapter 1 - 4 Stars"), 2);
  EXPECT_TRUE(data.HealthTaskComplected() && !data.TimeTaskComplected());
  EXPECT_EQ(LastStageUnlocked(1), 7);
}

TEST_F(StoryTest, AChaptersEndOpensTheNextWithoutSettingItBack) {
  // Chapter 2 is already further on than its first stage, so unlocking that stage must leave the 6
  // alone.
  SecureStore::SetInt("Chapter 2 LastStageUnlocked", 6);
  Enter(1, 10);
  Finish(true, true);
  EXPECT_EQ(SecureStore::GetInt("Chapter 1 - 10 Stars"), 3);
  EXPECT_EQ(LastStageUnlocked(1), 11);
  EXPECT_EQ(LastStageUnlocked(2), 6);
  EXPECT_TRUE(SecureStore::GetBool("Chapter 2 - 1 IsUnlocked"));
  // The chapter's last stage offers no Next button that can be pressed.
  EXPECT_FALSE(PressButton("Next"));
}

TEST_F(StoryTest, AfterARefusedNextTheReplayIsOfTheSameStage) {
  Enter(1, 4);
  Finish(true, true);
  // Exactly enough for this stage, so Next is refused and Replay then spends everything.
  SecureStore::SetInt("currentEnergy", Active().energyNeeded);  // the boss's stage costs more
  // The reference turns false when its scene is replaced. It must therefore survive the refused
  // Next and be gone after the replay.
  const Ref<StoryManager> first = StoryManager::Instance();
  ASSERT_TRUE(PressButton("Next"));
  Step(2);
  ASSERT_TRUE(first);
  ASSERT_TRUE(PressButton("Replay"));
  Step(3);
  EXPECT_FALSE(first);
  EXPECT_EQ(Active().Id(), "Chapter 1 - 4");
  EXPECT_EQ(SecureStore::GetInt("currentEnergy"), 0);

  const Ref<StoryManager> second = StoryManager::Instance();
  second->ReplayStage();
  Step(2);
  EXPECT_TRUE(second) << "nothing was left to pay with";
}

TEST_F(StoryTest, AStoredStageThatDoesNotExistStartsTheFirst) {
  // Covers a chapter below the first, stages just outside 1 to 10, and values far out of range.
  // Stage 1 of chapter 3 is refused as well.
  for (const auto& [chapter, stage] : {std::pair(0, 3), {3, 1}, {2, 0}, {2, 11}, {-5, 1 << 30}}) {
    Enter(chapter, stage);
    EXPECT_EQ(Active().Id(), "Chapter 1 - 1");
    EXPECT_TRUE(Shows("Chapter: 1 - 1"));
  }
}

TEST_F(StoryTest, TheClockStandsStillBehindTheGameOverPanel) {
  Enter(1, 1);
  Pass(4);
  Player().GetHealthController().DealDamage({100000});
  Pass(2.5f);
  ASSERT_TRUE(Shows("Game Over"));
  const int atGameOver = Timer::Instance()->secondsLeft;
  Pass(20);
  EXPECT_EQ(Timer::Instance()->secondsLeft, atGameOver);
}

TEST_F(StoryTest, EnemiesStopAtTheEdgeOfAPitThatKillsEvenAShieldedMonster) {
  Enter(1, 2);
  MovePlayer({71, 5});  // wakes those beyond the first gap
  MovePlayer({62, 0});
  Player().EnableInVulnerable();
  Pass(15);
  ASSERT_GE(LivingEnemies().size(), 2u);
  // An enemy that had walked into the gap would be below ground level by now.
  for (const EnemyBase* enemy : LivingEnemies()) EXPECT_GT(enemy->transform.Position().y, -0.1f);

  MovePlayer({70.75f, 0});  // over the middle of the gap
  Pass(3.5f);
  // The shield switched on above does not help against the pit.
  EXPECT_TRUE(Player().IsDead() && Shows("Game Over"));
}

TEST_F(StoryTest, AStagesPropsBreakWhereTheyStandAndGiveTheirLootWithoutAWarning) {
  Enter(1, 2);
  std::vector<BreakableObject*> props = GameObject::FindAll<BreakableObject>();
  ASSERT_GE(props.size(), 2u);
  // Loot already lying in the scene is counted first, so the later check sees exactly one new
  // piece for each prop.
  const size_t loot = GameObject::FindAll<Loot>().size();
  for (BreakableObject* prop : props) prop->Break();
  Step(2);
  for (const BreakableObject* prop : props) EXPECT_FALSE(prop->gameObject.IsActive());
  EXPECT_EQ(GameObject::FindAll<Loot>().size(), loot + props.size());
  EXPECT_FALSE(WasLogged("not been pooled"));
}

TEST_F(StoryTest, ABrokenBridgeGrowsBack) {
  Enter(2, 1);
  const size_t planks = GameObject::FindAll<FallingPlatfrom>().size();
  MovePlayer({25, 0.5f});
  Pass(2.6f);
  // Broken planks drop out of the search, so a smaller count means that some have fallen. The
  // player then steps off, and the count must return to what it was.
  EXPECT_LT(GameObject::FindAll<FallingPlatfrom>().size(), planks);
  MovePlayer({10, 0});
  Pass(4);
  EXPECT_EQ(GameObject::FindAll<FallingPlatfrom>().size(), planks);
}

TEST_F(StoryTest, AMonsterOnAFerryRidesAlongAndLeavesWithItsScene) {
  Enter(1, 6);
  MovePlayer({13, 0});
  MovePlayer({43, 0.2f});
  Pass(3);
  // The player was set down at x 43 and has been carried to about 34 without any input.
  EXPECT_NEAR(Player().transform.Position().x, 34, 0.5f);
  const Ref<PlayerController> passenger = Player();
  Open("MainMenu");
  // The ride must not carry the player over into the next scene: the reference is empty once the
  // menu has opened.
  EXPECT_FALSE(passenger);
}

TEST_F(StoryTest, TheAvalancheBuriesAMonsterThatStops) {
  Enter(2, 3);
  MovePlayer({26, 6});
  Pass(2);
  EXPECT_FALSE(Player().IsDead());
  Pass(4);
  EXPECT_TRUE(Player().IsDead());
}

TEST_F(StoryTest, AStompBringsRocksDownOnTheDragonOnceInAWhile) {
  Enter(2, 10);
  const Vec2 plate = The<InteractionManager>().transform.Position2D();
  const HealthController& dragon = *The<DragonBossAI>().gameObject.GetComponent<HealthController>();
  MovePlayer({plate.x, 0});
  Player().EnableInVulnerable();
  // The wounds are running totals. The first stomp costs the dragon 100, one about a second later
  // adds nothing, and one after a further 12 seconds brings the total to 200.
  for (const auto& [wait, wounds] : {std::pair(6.f, 100), {1.f, 100}, {12.f, 200}}) {
    Pass(wait);
    // Dropped from a height onto the plate, since standing on it is not a stomp.
    MovePlayer({plate.x, 4});
    Pass(0.6f);
    EXPECT_EQ(dragon.GetMaxHealth() - dragon.GetCurrentHealth(), wounds);
  }
}

TEST_F(StoryTest, TheMapOffersOpenStagesAndSaysWhatEnergyIsMissing) {
  SecureStore::SetInt("Chapter 1 LastStageUnlocked", 5);
  SecureStore::SetBool("Chapter 1 - 5 IsUnlocked", true);
  Open("MainMenu");
  ASSERT_TRUE(PressButton("Story"));
  Step(2);
  EXPECT_FALSE(PressButton("Chapter 1 - 6"));
  ASSERT_TRUE(PressButton("Chapter 1 - 1"));
  EXPECT_TRUE(Shows("25") && Shows("110") && Shows("Clear stage with 50% HP reaming."));

  ASSERT_TRUE(PressButton("Chapter 1 - 5"));
  EXPECT_TRUE(Shows("Chapter 1 - Stage 5"));
  EnergyHandler& energy = *EnergyHandler::Instance();
  // Leaves one energy. The message then asks for 2 more, so this stage costs 3.
  energy.UseEnergy(energy.GetCurrentEnergy() - 1);
  ASSERT_TRUE(PressButton("Start"));
  EXPECT_TRUE(Shows("You need 2 more energy!."));
  // Stage 1 was selected before stage 5. If its action were still on the Start button, pressing it
  // could have spent energy despite the refusal.
  EXPECT_EQ(energy.GetCurrentEnergy(), 1) << "the first stage's action is off the button";
}

}  // namespace

}  // namespace brumax
