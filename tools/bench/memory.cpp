// The peak resident memory of a player's journey: the menu, a survival battle, the menu, a story
// stage and the menu again, each drawn at 1280×720, and the most of it that the textures took.
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "bench/bench.h"
#include "content/scenes/persistent_objects.h"
#include "engine/render/display.h"

namespace brumax {
namespace {

constexpr int kMenuFrames = 240, kBattleFrames = 900;

// The most of this process that has been resident at once, from /proc.
double PeakResidentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  throw std::runtime_error("the kernel tells no peak resident memory");
}

void Journey() {
  Engine engine(BenchConfig());
  CreatePersistentObjects();
  engine.Open("MainMenu");
  size_t mostTextureBytes = 0;
  const auto play = [&](int frames, bool fighting) {
    for (int i = 0; i < frames; ++i) {
      if (fighting) Fight();
      engine.Frame();
      Display::DrawAndWait();
      mostTextureBytes = std::max(mostTextureBytes, Display::TextureBytes());
    }
  };
  play(kMenuFrames, false);
  for (const char* battle : {"Survival", "Story"}) {
    Scenes::Load(battle);
    play(kBattleFrames, true);
    Scenes::Load("MainMenu");
    play(kMenuFrames, false);
  }
  Report("journey_peak_mb", PeakResidentMb(), "MB");
  Report("journey_texture_peak_mb", double(mostTextureBytes) / (1 << 20), "MB");
}

// Libraries and memory that earlier benchmarks left would count, so after them the journey has a
// process of its own.
void MeasureMemory() {
  if (FirstInProcess()) return Journey();
  const auto self = std::filesystem::read_symlink("/proc/self/exe");
  // NOLINTNEXTLINE(bugprone-command-processor, cert-env33-c): the command is this very bench
  if (std::system(fmt::format("'{}' memory", self.string()).c_str()) != 0) {
    throw std::runtime_error("the journey failed");
  }
}

const Benchmark kMemory("memory", MeasureMemory);

}  // namespace
}  // namespace brumax
