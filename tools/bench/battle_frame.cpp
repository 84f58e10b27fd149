// Drawn frames of survival's largest wave, in every environment, with the monster fighting.
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "battle/layers.h"
#include "battle/modes/survival/survival_game_mode.h"
#include "bench/bench.h"
#include "content/scenes/persistent_objects.h"
#include "content/templates/environments.h"
#include "engine/input/input.h"
#include "engine/render/display.h"

namespace brumax {
namespace {

constexpr int kFramesToGather = 900, kFramesMeasured = 300, kFramesBetweenCounts = 30;
// The game changes environment, and so loads its picture, behind a fade.
constexpr int kFramesBehindFade = 10;

// The whole wave comes at once, and nobody falls.
void CallFullWave(SurvivalGameMode& mode) {
  mode.startingNoOfEnemies = mode.maxNoOfEnemies;
  mode.enemySpawnInterval = 0.1f;
  mode.startingEnemyHealth = 1'000'000;
  mode.startingEnemyDamage = 0;
}

// Each environment's object is named after it.
std::string CurrentEnvironment(SurvivalGameMode& mode) {
  for (const Ref<GameObject>& environment : mode.environmentSwitcher->environments) {
    if (environment->IsActive()) return environment->name;
  }
  throw std::runtime_error("no environment is shown");
}

// At the size of a desktop window and of a wide phone. `suffix` follows the names of the figures.
void MeasureBattle(int width, int height, const std::string& suffix) {
  // A window, as the game has: it works out each frame while the one before is being drawn.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  EngineConfig config = BenchConfig();
  config.headless = false;
  config.width = width;
  config.height = height;
  Engine engine(std::move(config));
  CreatePersistentObjects();
  engine.Open("Survival");
  SurvivalGameMode& mode = *SurvivalGameMode::GetSurvialGameMode();
  CallFullWave(mode);
  for (int i = 0; i < kFramesToGather; ++i) engine.Frame();

  std::vector<double> milliseconds;
  int drawCalls = 0;
  for (size_t environment = 0; environment < kEnvironments.size(); ++environment) {
    mode.environmentSwitcher->SwitchEnvironment();
    Overdraw overdraw;
    for (int i = -kFramesBehindFade; i < kFramesMeasured; ++i) {
      Fight();
      const double seconds = MeasureSeconds([&] { engine.Frame(); });
      // The frame after one counted below finds nothing left to wait for.
      if (i < 0 || i % kFramesBetweenCounts == 1) continue;
      milliseconds.push_back(seconds * 1000);
      drawCalls = std::max(drawCalls, Display::DrawCalls());
      // Then the same frame once more, untimed, with its pixels counted.
      if (i % kFramesBetweenCounts != 0) continue;
      Display::CountOverdraw(true);
      Display::DrawAndWait();
      Display::CountOverdraw(false);
      overdraw.mean += Display::LastOverdraw().mean * kFramesBetweenCounts / kFramesMeasured;
      overdraw.most = std::max(overdraw.most, Display::LastOverdraw().most);
      overdraw.busiestTile = std::max(overdraw.busiestTile, Display::LastOverdraw().busiestTile);
    }
    const std::string shown = CurrentEnvironment(mode);
    Report(fmt::format("battle_overdraw_mean_{}{}", shown, suffix), overdraw.mean, "writes");
    Report(fmt::format("battle_overdraw_most_{}{}", shown, suffix), overdraw.most, "writes");
    Report(fmt::format("battle_overdraw_tile_{}{}", shown, suffix), overdraw.busiestTile, "writes");
  }
  if (std::ssize(GameObject::FindAllWithTag(tags::kEnemy)) < mode.maxNoOfEnemies) {
    throw std::runtime_error("the wave was not full");
  }
  Report("battle_frame_ms" + suffix, Percentile(milliseconds, 0.99), "ms");
  Report("battle_frame_median_ms" + suffix, Percentile(milliseconds, 0.5), "ms");
  Report("battle_draw_calls" + suffix, drawCalls, "calls");
}

void MeasureBattles() {
  MeasureBattle(1280, 720, "");
  MeasureBattle(2400, 1080, "_2400x1080");
}

const Benchmark kBattle("battle", MeasureBattles);

}  // namespace

void Fight() {
  const auto hold = [](const char* key, bool down) {
    Input::SetButton(*Control::Find(std::string("<Keyboard>/") + key), down, {});
  };
  const uint64_t frame = Time::FrameCount();
  hold("q", frame % 12 < 2);
  hold("e", frame % 12 == 6);
  hold("a", frame % 240 < 20);
  hold("d", (frame + 120) % 240 < 20);
}

}  // namespace brumax
