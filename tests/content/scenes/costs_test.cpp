// The count that bench shows for drawing, held: a frame of survival's largest wave, in every
// environment, takes a bounded number of draw calls.
#include "battle/layers.h"
#include "battle/modes/survival/survival_game_mode.h"
#include "content/scenes/persistent_objects.h"
#include "content/scenes/scene_list.h"
#include "content/templates/environments.h"
#include "engine/render/display.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

// docs/benchmarks.md gives this bound for `battle_draw_calls`.
constexpr int kMostDrawCalls = 60;
// The game changes environment, and so loads its picture, behind a fade.
constexpr int kFramesBehindFade = 10;

using Costs = EngineTest;

TEST_F(Costs, AFrameOfTheLargestWaveTakesFewDrawCallsInEveryEnvironment) {
  config.scenes = SceneList();
  Restart();
  CreatePersistentObjects();
  ASSERT_TRUE(engine->Open("Survival"));
  SurvivalGameMode& mode = *SurvivalGameMode::GetSurvialGameMode();
  mode.startingNoOfEnemies = mode.maxNoOfEnemies;
  mode.enemySpawnInterval = 0.1f;
  mode.startingEnemyHealth = 1'000'000;
  mode.startingEnemyDamage = 0;
  Pass(0.1f * float(mode.maxNoOfEnemies) + 5);
  ASSERT_EQ(std::ssize(GameObject::FindAllWithTag(tags::kEnemy)), mode.maxNoOfEnemies);

  for (const std::string_view environment : kEnvironments) {
    mode.environmentSwitcher->SwitchEnvironment();
    int most = 0;
    for (int frame = 0; frame < 2 * kFramesBehindFade; ++frame) {
      Step();
      Display::DrawAndWait();
      most = std::max(most, Display::DrawCalls());
    }
    EXPECT_LE(most, kMostDrawCalls) << environment;
    EXPECT_GT(most, 0) << environment;
  }
}

}  // namespace
}  // namespace brumax
