// Usage: bench [NAME...]. Runs the named benchmarks, or all of them.
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>

#include "bench/bench.h"
#include "content/scenes/scene_list.h"

namespace brumax {
namespace {

// Benchmarks register from constructors of globals in several files, whose order isn't fixed, so
// the map is made on first use. Its keys are views: a name must outlive the map, as a literal
// does.
auto& Registry() {
  static std::map<std::string_view, std::function<void()>> benchmarks;
  return benchmarks;
}

int benchmarksRun = 0;

// The process id keeps apart benches that run at the same time, including one started by another.
std::filesystem::path DataFolder() {
  return std::filesystem::temp_directory_path() / fmt::format("brumax-bench-{}", getpid());
}

}  // namespace

Benchmark::Benchmark(std::string_view name, std::function<void()> run) {
  Registry()[name] = std::move(run);
}

bool FirstInProcess() { return benchmarksRun == 0; }

void Report(std::string_view name, double value, std::string_view unit) {
  fmt::print("{{\"name\":\"{}\",\"value\":{:.6g},\"unit\":\"{}\"}}\n", name, value, unit);
  // Flushed at once, so that figures keep their order when a benchmark starts a child process that
  // prints to the same output.
  std::fflush(stdout);
}

EngineConfig BenchConfig() {
  std::filesystem::remove_all(DataFolder());
  std::filesystem::create_directories(DataFolder());
  return {.dataFolder = DataFolder(), .scenes = SceneList()};
}

double MeasureSeconds(const std::function<void()>& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> samples, double fraction) {
  std::ranges::sort(samples);
  // With 200 samples, 0.5 picks index 100 of the sorted values. The min keeps a fraction of 1 on
  // the last sample; with no samples, at() throws.
  return samples.at(std::min(samples.size() - 1, size_t(fraction * double(samples.size()))));
}

}  // namespace brumax

int main(int count, char** arguments) {
  const auto& registry = brumax::Registry();
  std::vector<std::string_view> names(arguments + 1, arguments + count);
  if (names.empty()) {
    for (const auto& entry : registry) names.push_back(entry.first);
  }
  for (std::string_view name : names) {
    if (!registry.contains(name)) {
      fmt::print(stderr, "There is no benchmark {}. There are:\n", name);
      for (const auto& entry : registry) fmt::print(stderr, "  {}\n", entry.first);
      return 2;
    }
    registry.at(name)();
    // Counted only after the run, so FirstInProcess holds throughout the first benchmark.
    ++brumax::benchmarksRun;
    std::filesystem::remove_all(brumax::DataFolder());
  }
}
