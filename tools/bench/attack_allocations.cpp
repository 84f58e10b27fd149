/*
 * Reports how many heap allocations one area attack makes in a scene with ten targets that have
 * colliders and health. Only the DoDamage call is counted, because the scene is built and one
 * frame of fixed length run before it.
 */
#include "battle/actors/attacks/area_attack.h"
#include "battle/actors/health_controller.h"
#include "bench/bench.h"
#include "toolkit/overlap/overlap_checker.h"

namespace brumax {
namespace {

const Benchmark kAttack("attack", [] {
  Engine engine(BenchConfig());
  for (int i = 0; i < 10; ++i) {
    GameObject& target = GameObject::Create("Target");
    target.AddComponent<BoxCollider>();
    target.AddComponent<HealthController>().SetUp(100);
  }
  GameObject& zone = GameObject::Create("Zone");
  auto& area = zone.AddComponent<CircleOverlap>();
  area.size = 3;
  area.layerMask = LayerMask::All();
  auto& attack = zone.AddComponent<AreaAttack>();
  engine.Frame(Time::kFixedDelta);
  Report("attack_allocations", CountAllocations([&] { attack.DoDamage(); }), "allocations");
});

}  // namespace
}  // namespace brumax
