/*
 * Plays the arcade mode through defeats, rounds and rewards. Tests seed the saved stage before
 * Open, since the mode starts from it, then kill fighters through their health and wait for panels
 * and rounds to follow. The offers on the game over panel go through a placeholder advertisement,
 * which pays if it is watched long enough before it is closed. Results are read from the labels on
 * screen and from the saved currency.
 */
#include "battle/enemies/bosses/boss.h"
#include "battle/modes/arcade/arcade_game_mode.h"
#include "content/modes/mode_test.h"
#include "engine/services/local/placeholder_ad.h"
#include "profile/economy/currency_manager.h"

namespace brumax {
namespace {

using ArcadeTest = ModeTest;

TEST_F(ArcadeTest, AStoredStageOutsideTheLadderStartsTheFirst) {
  // The ladder has stages 0 to 4, so -1 and 5 both fall back to 0 while 4 is kept. Labels count
  // from one: stage 4 shows as 5.
  for (const auto& [stored, started] : {std::pair(-1, 0), {5, 0}, {4, 4}}) {
    SecureStore::SetInt("Current Stage", stored);
    Open("Arcade");
    Pass(2);
    EXPECT_TRUE(Shows(fmt::format("Stage: {}", started + 1)));
  }
}

TEST_F(ArcadeTest, TheGameOverPanelClosesUpOnceBothOffersAreTaken) {
  Open("Arcade");
  Pass(5);
  const auto fall = [this] {
    Kill(Player().GetHealthController());
    Pass(4);
    EXPECT_TRUE(Shows("Game Over"));
  };
  const auto panelHeight = [] {
    const Transform* panel = GameObject::Find("GameOver")->transform.Find("panel");
    return RectOf(*Ref(panel->gameObject.GetComponent<UiRect>())).Size().y;
  };
  fall();
  const float full = panelHeight();
  // Each advertisement watched to its reward.
  for (const char* offer : {"DoubleGold", "Respawn"}) {
    ASSERT_TRUE(PressButton(offer)) << offer;
    Pass(4);
    ASSERT_TRUE(PressButton("Close")) << offer;
    Pass(1);
  }
  ASSERT_FALSE(Shows("Game Over")) << "brought back";
  fall();
  EXPECT_FALSE(GameObject::Find("DoubleGold") || GameObject::Find("Respawn"));
  // Both offers are gone, and the panel must have lost more than 80 of its height and not just
  // show a gap.
  EXPECT_LT(panelHeight(), full - 80);
}

TEST_F(ArcadeTest, ARoundHealsTheMonsterAndWaitsForItIfBothFall) {
  SecureStore::SetInt("Current Stage", 1);
  SecureStore::SetInt("Max Stage", 3);
  Open("Arcade");
  ArcadeGameMode& mode = *ArcadeGameMode::GetArcadeGameMode();
  Pass(5);
  Kill(LivingEnemies().at(0)->GetHealthController());
  // Both fall with no frame between them. Ten seconds later the round is still the first, as the
  // next one waits for the monster to return.
  Kill(Player().GetHealthController());
  Pass(10);
  EXPECT_EQ(mode.currentRound, 0);
  EXPECT_TRUE(Shows("Game Over"));

  mode.RespawnPlayer();
  // Protection is lifted so that the 50 damage counts; without a wound, the full health checked
  // below would prove nothing about healing.
  Player().GetHealthController().isInvulnerable = false;
  Player().GetHealthController().DealDamage({50});
  Pass(1);
  EXPECT_TRUE(Shows("Brawler  Round: 2/2") && !Shows("Game Over"));
  mode.RemoveBoss(*mode.bosses[0]);  // a second report changes nothing
  Pass(2.5f);
  EXPECT_EQ(Player().GetHealthController().GetNormalisedHealth(), 1);
  EXPECT_EQ(LivingEnemies().at(0)->GetHealthController().GetCurrentHealth(),
            mode.stages[1].bossHealth);

  Kill(LivingEnemies().at(0)->GetHealthController());
  Pass(4);
  EXPECT_TRUE(Shows("Collected"));
  // Stage 1 lies below the stored maximum of 3, so a win pays its gold but no gems and leaves the
  // maximum alone.
  EXPECT_EQ(SecureStore::GetFloat("TotalGold"), mode.stages[1].goldReward);
  EXPECT_EQ(SecureStore::GetFloat("Gem"), 0);
  EXPECT_EQ(SecureStore::GetInt("Max Stage"), 3);
}

// Each offer stays through an advertisement that is closed early, or not ready, and goes once paid.
TEST_F(ArcadeTest, TheGameOverOffersStayUntilTheirRewardIsPaid) {
  // Returns false if the offer can't be pressed, so a true result also shows that it was still
  // there. In these cases 1 second is too short for the reward and 3.5 are enough.
  const auto watch = [this](const char* offer, float seconds) {
    if (!PressButton(offer)) return false;
    Pass(seconds);
    The<PlaceholderAd>().Close();
    Step(2);
    return true;
  };
  const auto fall = [this] {
    Kill(Player().GetHealthController());
    Pass(10);
  };
  SecureStore::SetInt("Current Stage", 1);
  Open("Arcade");
  Pass(5);
  // Gives the offer something to double: 40 stays 40 through the advertisements closed early and
  // becomes 80 once one is watched.
  CurrencyManager::Instance()->AddGold(40);
  fall();
  ASSERT_TRUE(Shows("Game Over"));
  for (const char* offer : {"Respawn", "DoubleGold"}) {
    EXPECT_TRUE(watch(offer, 1)) << offer;
    EXPECT_TRUE(watch(offer, 1)) << offer << " after an advertisement closed early";
  }
  EXPECT_TRUE(Player().IsDead());
  EXPECT_EQ(SecureStore::GetFloat("TotalGold"), 40);

  EXPECT_TRUE(watch("DoubleGold", 3.5f));
  EXPECT_EQ(SecureStore::GetFloat("TotalGold"), 80);
  EXPECT_FALSE(GameObject::Find("DoubleGold"));
  EXPECT_TRUE(watch("Respawn", 3.5f));
  EXPECT_FALSE(Player().IsDead());

  // Respawn was used once in this battle, so a second fall doesn't offer it again.
  fall();
  ASSERT_TRUE(Shows("Game Over"));
  EXPECT_FALSE(GameObject::Find("Respawn"));
}

}  // namespace

}  // namespace brumax
