#include "bench/bench.h"
#include "toolkit/tween/zestor.h"

namespace brumax {
namespace {

constexpr int kTweens = 10000, kFrames = 300;

// Endless tweens of as many objects, with every curve, and with legs that end at different times.
const Benchmark kTweenBench("tweens", [] {
  Engine engine(BenchConfig());
  for (int i = 0; i < kTweens; ++i) {
    Zestor::ZestyLocalMove(GameObject::Create("Mover").transform, {1, 2, 3}, 0.5f + i % 7 * 0.1f)
        ->SetEase(Ease(i % 32))
        ->SetLoop(0, LoopType::Yoyo)
        ->Start();
  }
  const auto frame = [&engine] { engine.Frame(); };
  frame();

  int allocations = 0;
  std::vector<double> seconds;
  for (int i = 0; i < kFrames; ++i) allocations += CountAllocations(frame);
  for (int i = 0; i < kFrames; ++i) seconds.push_back(MeasureSeconds(frame));
  Report("tween_allocations", double(allocations) / kFrames, "allocations");
  Report("tween_ns", Percentile(seconds, 0.5) / kTweens * 1e9, "ns");
});

}  // namespace
}  // namespace brumax
