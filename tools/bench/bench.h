// What a benchmark is written with. Each file of this folder registers its own:
//
//   const Benchmark kPool("pool", [] { Report("pool_allocations", ..., "allocations"); });
#pragma once

#include <functional>
#include <string_view>

#include "bench/allocations.h"
#include "engine/engine.h"

namespace brumax {

struct Benchmark {
  Benchmark(std::string_view name, std::function<void()> run);
};

// True while the first benchmark of this process runs: nothing else has been loaded yet.
bool FirstInProcess();

// Prints one figure.
void Report(std::string_view name, double value, std::string_view unit);

// A headless configuration with the game's scenes and an empty data folder.
EngineConfig BenchConfig();

// Presses the monster's keys for this frame: it walks both ways and attacks.
void Fight();

// The wall time of one call of `action`.
double MeasureSeconds(const std::function<void()>& action);
// The value below which `fraction` of the samples lie.
double Percentile(std::vector<double> samples, double fraction);

}  // namespace brumax
