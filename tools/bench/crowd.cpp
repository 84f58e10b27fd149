// What the engine adds to Box2D's own work, for a crowd that paces to and fro on level ground.
#include <box2d/box2d.h>

#include "bench/bench.h"
#include "engine/anim/rig_renderer.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace brumax {
namespace {

constexpr int kWalkersPerBlock = 5;
// A block is 5 * 6 = 30 wide, so neighbouring blocks meet edge to edge and the floor has no gaps.
constexpr float kSpacing = 6, kBlockLength = kWalkersPerBlock * kSpacing;
constexpr float kSpeed = 3, kStray = 2;
constexpr int kWarmUpFrames = 60, kFrames = 200, kRounds = 3;

float HomeOf(int walker) { return (float(walker) + 0.5f) * kSpacing; }
// Meant for the first walker of a block: walker 5 gives 5 * 6 + 15 = 45, the middle of the block
// from 30 to 60, on which walkers 5 to 9 have their homes at 33 to 57.
float CentreOfBlockUnder(int walker) { return float(walker) * kSpacing + kBlockLength / 2; }

struct Pacing {
  float SpeedAt(float x) {
    // Beyond kStray the speed is turned towards home; within it the last direction is kept, which
    // makes the pacing. With home at 3, a walker turns back past 5 and again below 1. Homes are 6
    // apart, so neighbours stay about 2 apart at the closest.
    if (std::abs(x - home) > kStray) speed = std::copysign(speed, home - x);
    return speed;
  }
  float home, speed;
};

// Speeds run from 1.5 to 4.5 in eleven steps, so neighbours don't move in unison.
Pacing PacingOf(int walker) { return {HomeOf(walker), kSpeed * (0.5f + float(walker % 11) / 10)}; }

struct Pacer : Component {
  void OnFixedStep() override {
    // The vertical velocity is passed through, so that gravity and the ground still act on the
    // walker.
    body->SetVelocity({pacing.SpeedAt(body->Position().x), body->Velocity().y});
  }
  Pacing pacing;
  Ref<RigidBody> body;
};

void BuildCrowd(GameObject& scene, int count) {
  for (int i = 0; i < count; ++i) {
    if (i % kWalkersPerBlock == 0) {
      // Two high and centred at -1, the block has its top at 0.
      GameObject& block = scene.AddChild("Ground", {CentreOfBlockUnder(i), -1});
      block.AddComponent<BoxCollider>().size = {kBlockLength, 2};
    }
    GameObject& walker = scene.AddChild("Walker", {HomeOf(i), 0.5f});
    walker.AddComponent<BoxCollider>().friction = 0;
    auto& pacer = walker.AddComponent<Pacer>();
    pacer.pacing = PacingOf(i);
    pacer.body = walker.AddComponent<RigidBody>();
    pacer.body->freezeRotation = true;
    walker.AddComponent<RigRenderer>("villager");
    walker.AddComponent<Animator>("villager").SetBool("Walk", true);
  }
}

// The same bodies in Box2D alone.
class BareCrowd {
 public:
  explicit BareCrowd(int count) {
    // A sleeping body would cost the solver next to nothing, so all are kept awake.
    world.SetAllowSleeping(false);
    for (int i = 0; i < count; ++i) {
      if (i % kWalkersPerBlock == 0)
        Add(b2_staticBody, {CentreOfBlockUnder(i), -1}, {kBlockLength, 2});
      walkers.emplace_back(Add(b2_dynamicBody, {HomeOf(i), 0.5f}, {1, 1}), PacingOf(i));
    }
  }

  // The steering isn't timed.
  double TimeStep() {
    for (auto& [body, pacing] : walkers) {
      body->SetLinearVelocity({pacing.SpeedAt(body->GetPosition().x), body->GetLinearVelocity().y});
    }
    return MeasureSeconds([this] {
      world.Step(Time::kFixedDelta, PhysicsWorld::kVelocityIterations,
                 PhysicsWorld::kPositionIterations);
    });
  }

 private:
  b2Body* Add(b2BodyType type, b2Vec2 position, b2Vec2 size) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = position;
    definition.fixedRotation = true;
    b2PolygonShape box;
    // Box2D keeps a skin of b2_polygonRadius around polygons; the box is shrunk by it so that the
    // outside measures `size`.
    box.SetAsBox(size.x / 2 - b2_polygonRadius, size.y / 2 - b2_polygonRadius);
    b2Body* body = world.CreateBody(&definition);
    body->CreateFixture(&box, 1)->SetFriction(0);
    return body;
  }

  b2World world{{0, Physics::kGravity}};
  std::vector<std::pair<b2Body*, Pacing>> walkers;
};

// The median, after a warm-up.
double Typical(const std::function<double()>& time) {
  std::vector<double> samples;
  // Frames -60 to -1 run but are not kept, which leaves 200 samples.
  for (int frame = -kWarmUpFrames; frame < kFrames; ++frame) {
    const double seconds = time();
    if (frame >= 0) samples.push_back(seconds);
  }
  return Percentile(samples, 0.5);
}

double TimeFrame(int count) {
  Engine engine(BenchConfig());
  GameObject::Build("Crowd", nullptr, [count](GameObject& scene) { BuildCrowd(scene, count); });
  // The frame advances by the same kFixedDelta as the bare world's step, so the two times can be
  // compared.
  return Typical([&] { return MeasureSeconds([&] { engine.Frame(Time::kFixedDelta); }); });
}

double TimeBareStep(int count) {
  BareCrowd crowd(count);
  return Typical([&] { return crowd.TimeStep(); });
}

const Benchmark kCrowd("crowd", [] {
  // The best of a few rounds, since other work on the machine only ever adds time.
  double bare = INFINITY, small = INFINITY, large = INFINITY;
  for (int round = 0; round < kRounds; ++round) {
    bare = std::min(bare, TimeBareStep(500));
    small = std::min(small, TimeFrame(500));
    large = std::min(large, TimeFrame(2000));
  }
  Report("crowd_frame_ms", small * 1000, "ms");
  Report("crowd_ratio", small / bare, "ratio");
  // Time per walker in the large crowd over that in the small one: 1 means the cost grows in step
  // with the crowd, and four times the walkers taking six times as long gives 1.5.
  Report("crowd_growth", (large / 2000) / (small / 500), "ratio");
});

}  // namespace
}  // namespace brumax
