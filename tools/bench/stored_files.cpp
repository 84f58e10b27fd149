// What large stored files cost: the start that reads them, and a frame that changes them.
#include <fmt/core.h>

#include <fstream>
#include <memory>

#include "bench/bench.h"
#include "engine/storage/preferences.h"

namespace brumax {
namespace {

// A preferences file of `count` entries as long as a secure entry, about 70 bytes each.
void WritePreferences(const std::string& folder, int count) {
  std::ofstream file(folder + "/preferences.json", std::ios::binary);
  file << '{';
  for (int i = 0; i < count; ++i) {
    file << fmt::format("{}\"{:040x}\":\"{:024}\"", i ? "," : "", i, i);
  }
  file << '}';
}

// The frame in which a key of the preferences changes.
double ChangingFrameMs(Engine& engine) {
  engine.Frame();
  return MeasureSeconds([&] {
           Preferences::SetInt("Wave", Preferences::GetInt("Wave") + 1);
           engine.Frame();
         }) *
         1000;
}

void MeasureStoredFiles() {
  EngineConfig config = BenchConfig();
  WritePreferences(config.dataFolder, 200'000);
  std::unique_ptr<Engine> engine;
  Report("stored_keys_start_ms",
         MeasureSeconds([&] { engine = std::make_unique<Engine>(config); }) * 1000, "ms");
  Report("stored_keys_frame_ms", ChangingFrameMs(*engine), "ms");
  engine.reset();

  config = BenchConfig();
  WritePreferences(config.dataFolder, 50'000'000 / 70);
  engine = std::make_unique<Engine>(config);
  Report("stored_50mb_frame_ms", ChangingFrameMs(*engine), "ms");
}

const Benchmark kStoredFiles("stored_files", MeasureStoredFiles);

}  // namespace
}  // namespace brumax
