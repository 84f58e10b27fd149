/*
 * Counts the allocations of one overlap query and of one trip through the object pool. Each
 * benchmark builds its own engine and sets up its objects before the counted call, so that only
 * the call itself enters the figure.
 */
#include "bench/bench.h"
#include "engine/physics/rigid_body.h"
#include "toolkit/overlap/overlap_checker.h"
#include "toolkit/pool/object_pool_manager.h"

namespace brumax {
namespace {

const Template kCrate("A crate with a body", [](GameObject& crate) {
  crate.AddComponent<RigidBody>();
  crate.AddComponent<BoxCollider>();
});

const Benchmark kOverlap("overlap", [] {
  Engine engine(BenchConfig());
  // Twelve crates in a row at x = 0 to 11 give the query bodies to find.
  for (int i = 0; i < 12; ++i) kCrate.Instantiate(Vec3(i, 0, 0));
  auto& checker = GameObject::Create("Checker").AddComponent<BoxOverlap>();
  checker.size = {30, 2};
  checker.layerMask = LayerMask::All();
  checker.OnDetect.Add([](int, auto) {});
  engine.Frame(Time::kFixedDelta);
  Report("overlap_allocations", CountAllocations([&] { checker.DetectOverlap(); }), "allocations");
});

const Benchmark kPool("pool", [] {
  Engine engine(BenchConfig());
  GameObject::Create("Pool").AddComponent<ObjectPoolManager>();
  const auto spawnAndRelease = [] {
    GameObject& crate = ObjectPoolManager::SpawnObject(kCrate, Vec3(1, 2, 0));
    crate.GetComponent<RigidBody>()->AddImpulse({1, 0});
    ObjectPoolManager::ReleaseObject(crate);
  };
  // Two uncounted rounds come first, so that what is allocated on first use stays out of the
  // figure.
  spawnAndRelease();
  spawnAndRelease();
  Report("pool_allocations", CountAllocations(spawnAndRelease), "allocations");
});

}  // namespace
}  // namespace brumax
