// The counts that bench shows for the toolkit, held: a running tween, an overlap query and a warm
// spawn from the pool allocate nothing.
#include "bench/allocations.h"

#include "support/bodies.h"
#include "support/engine_test.h"
#include "toolkit/overlap/overlap_checker.h"
#include "toolkit/pool/object_pool_manager.h"
#include "toolkit/tween/zestor.h"

namespace brumax {
namespace {

class Allocations : public EngineTest {
 protected:
  void SetUp() override {
    if (!kCountsAllocations) GTEST_SKIP() << "the sanitizers' allocator counts nothing";
  }
};

TEST_F(Allocations, NoneInAFrameOfRunningTweens) {
  // Every curve, and legs that end on different frames.
  for (int i = 0; i < 64; ++i) {
    Zestor::ZestyLocalMove(GameObject::Create("Mover").transform, {1, 2, 3}, 0.1f + i % 7 * 0.05f)
        ->SetEase(Ease(i % 32))
        ->SetLoop(0, LoopType::Yoyo)
        ->Start();
  }
  Step();
  for (int frame = 0; frame < 60; ++frame) EXPECT_EQ(CountAllocations([&] { Step(); }), 0);
}

TEST_F(Allocations, NoneInAnOverlapQueryOrAWarmSpawnAndRelease) {
  for (int i = 0; i < 12; ++i) AddBody({float(i), 0});
  auto& checker = Spawn<BoxOverlap>([](BoxOverlap& c) {
    c.size = {30, 2};
    c.layerMask = LayerMask::All();
  });
  int heard = 0;
  checker.OnDetect.Add([&](int count, auto) { heard = count; });
  // A step takes over the bodies' places, which the first query would otherwise do.
  engine->Frame(Time::kFixedDelta);
  EXPECT_EQ(CountAllocations([&] { checker.DetectOverlap(); }), 0);
  EXPECT_EQ(heard, 10);

  Spawn<ObjectPoolManager>();
  const Template crate("Crate", [](GameObject& object) {
    object.AddComponent<RigidBody>();
    object.AddComponent<BoxCollider>();
  });
  const auto spawnAndRelease = [&] {
    GameObject& one = ObjectPoolManager::SpawnObject(crate, Vec3(1, 2, 0));
    one.GetComponent<RigidBody>()->AddImpulse({1, 0});
    ObjectPoolManager::ReleaseObject(one);
  };
  spawnAndRelease();
  spawnAndRelease();
  EXPECT_EQ(CountAllocations(spawnAndRelease), 0);
}

}  // namespace
}  // namespace brumax
