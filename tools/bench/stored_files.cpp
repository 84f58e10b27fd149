// What large stored files cost: the start that reads them, and a frame that changes them.
#include <fmt/core.h>

#include <fstream>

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

void MeasureStoredFiles() {
  EngineConfig config = BenchConfig();
  WritePreferences(config.dataFolder, 200'000);
  Report("stored_keys_start_ms", MeasureSeconds([&] { Engine engine(config); }) * 1000, "ms");

  config = BenchConfig();
  WritePreferences(config.dataFolder, 50'000'000 / 70);
  Engine engine(config);
  engine.Frame();
  Report("stored_50mb_frame_ms", MeasureSeconds([&] {
                                   Preferences::SetInt("Wave", 3);
                                   engine.Frame();
                                 }) * 1000,
         "ms");
}

const Benchmark kStoredFiles("stored_files", MeasureStoredFiles);

}  // namespace
}  // namespace brumax
