// The moments in which a player could be kept waiting, and what a menu costs while nobody is.
#include <fmt/core.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>

#include "bench/bench.h"
#include "content/scenes/persistent_objects.h"
#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/display.h"
#include "profile/roster/character_manager.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"

namespace brumax {
namespace {

// The longest of the next few frames, drawn, when `action` comes in the first.
double LongestFrameMs(Engine& engine, const std::function<void()>& action) {
  double longest = 0;
  for (int frame = 0; frame < 20; ++frame) {
    longest = std::max(longest, MeasureSeconds([&] {
                         if (frame == 0) action();
                         engine.Frame();
                         // A new scene is first drawn in the frame after the change.
                         if (frame > 0) Display::DrawAndWait();
                       }));
  }
  return longest * 1000;
}

// In a process of its own, so that loading the libraries counts. Only a screenshot makes
// playtest draw, so what a second one takes is deducted.
void MeasureStart() {
  const auto playtest =
      std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest");
  const std::string command =
      fmt::format("'{}' --data '{}' 2>/dev/null <<END\nstep 1\nshot /dev/null\nshot /dev/null\nEND",
                  playtest.string(), BenchConfig().dataFolder);
  std::FILE* answers = nullptr;
  const auto await = [&answers](int lines) {
    for (int c = 0; lines > 0 && c != EOF; lines -= c == '\n') c = std::fgetc(answers);
  };
  double seconds = MeasureSeconds([&] {
    // NOLINTNEXTLINE(bugprone-command-processor): the command is our own playtest
    answers = popen(command.c_str(), "r");
    await(2);
  });
  seconds -= MeasureSeconds([&] { await(1); });
  if (pclose(answers) != 0) throw std::runtime_error("playtest failed");
  Report("first_frame_ms", seconds * 1000, "ms");
}

void MeasureStalls() {
  Engine engine(BenchConfig());
  engine.Open("Intro");
  LongestFrameMs(engine, [] {});
  double longest = 0;
  // What each scene holds once it is shown, at 1280×720.
  std::map<std::string, size_t> held;
  for (const char* scene : {"Survival", "Arcade", "Story", "Arena", "Lobby"}) {
    for (const char* next : {"MainMenu", scene}) {
      const double ms = LongestFrameMs(engine, [next] { Scenes::Load(next); });
      Log::Info("{}: {:.0f} ms", next, ms);
      longest = std::max(longest, ms);
      held[next] = Display::TextureBytes();
    }
  }
  for (const auto& [scene, bytes] : held) {
    Report("scene_texture_mb_" + scene, double(bytes) / (1 << 20), "MB");
  }
  Report("scene_change_ms", longest, "ms");
  Report("stored_write_ms",
         LongestFrameMs(engine,
                        [] {
                          SecureStore::SetFloat(keys::kTotalGold, 1);
                          CharacterManager::Instance()->GetSelectedCharacter()->LevelUp();
                        }),
         "ms");
}

struct RestWatcher : Component {
  Routine Watch() {
    constexpr float kSeconds = 4;
    co_await RealSeconds(6);
    const std::clock_t before = std::clock();
    co_await RealSeconds(kSeconds);
    Report("menu_rest_cores", double(std::clock() - before) / CLOCKS_PER_SEC / kSeconds, "cores");
    App::Quit();
  }
  void OnFirstFrame() override { StartRoutine(Watch()); }
};

void MeasureRest() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  EngineConfig config = BenchConfig();
  config.headless = false;
  Engine engine(std::move(config));
  CreatePersistentObjects();
  engine.Open("MainMenu");
  GameObject::Create("Watcher").AddComponent<RestWatcher>();
  engine.Run();
}

const Benchmark kStart("start", MeasureStart), kStalls("stalls", MeasureStalls),
    kRest("rest", MeasureRest);

}  // namespace
}  // namespace brumax
