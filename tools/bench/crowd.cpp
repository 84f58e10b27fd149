#include <box2d/box2d.h>

#include "bench/bench.h"
#include "engine/anim/rig_renderer.h"
#include "engine/core/data_node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace brumax {
namespace {

constexpr int kWarmUp = 100, kFrames = 600, kStepsATurn = 90;
constexpr float kSpacing = 3, kSpeed = 3;
constexpr Vec2 kBodySize{1, 3};

constexpr char kGraph[] = R"({"parameters": {"Chase": "bool"}, "calls": {"step": "Footfall"},
  "states": {"Idle": {"clip": "idle", "next": {"to": "Walk", "if": "Chase"}},
             "Walk": {"clip": "walk", "next": {"to": "Idle", "if": "!Chase"}}}})";

float Pace(int step) { return step / kStepsATurn % 2 ? kSpeed : -kSpeed; }
Vec2 GroundSize(int bodies) { return {float(bodies + 20) * kSpacing, 2}; }
Vec2 Place(int index, int bodies) {
  return {float(index - bodies / 2) * kSpacing, kBodySize.y / 2};
}

class Pacer : public Component {
 public:
  Pacer() { Expose("Footfall", &Pacer::Footfall); }
  void OnFrame() override {
    body->SetVelocity({Pace(steps++), body->Velocity().y});
    animator->SetBool("Chase", true);
  }
  void Footfall() { ++footfalls; }

  Ref<RigidBody> body;
  Ref<Animator> animator;
  int steps = 0, footfalls = 0;
};

void BuildCrowd(GameObject& crowd, int bodies) {
  static const Graph graph(DataNode::Parse(kGraph, "the crowd's graph"));
  crowd.AddChild("Ground", {0, -1}).AddComponent<BoxCollider>().size = GroundSize(bodies);
  for (int i = 0; i < bodies; ++i) {
    GameObject& walker = crowd.AddChild("Walker", Place(i, bodies));
    auto& pacer = walker.AddComponent<Pacer>();
    pacer.body = walker.AddComponent<RigidBody>();
    pacer.body->freezeRotation = true;
    pacer.animator = walker.AddComponent<Animator>(graph);
    walker.AddComponent<BoxCollider>().size = kBodySize;
    walker.AddComponent<RigRenderer>("skeleton");
  }
}

b2Body* AddBareBox(b2World& world, b2BodyType type, Vec2 position, Vec2 size) {
  b2BodyDef definition;
  definition.type = type;
  definition.position = {position.x, position.y};
  definition.fixedRotation = true;
  b2PolygonShape box;
  box.SetAsBox(size.x / 2, size.y / 2);
  b2Body* body = world.CreateBody(&definition);
  body->CreateFixture(&box, 1);
  return body;
}

struct Costs {
  double frame, bareStep;
};

// The two are timed in turns, so that a busy machine slows both alike.
Costs Measure(int bodies) {
  Engine engine(BenchConfig());
  GameObject::Build("Crowd", nullptr, [bodies](GameObject& crowd) { BuildCrowd(crowd, bodies); });
  b2World world({0, Physics::kGravity});
  world.SetAllowSleeping(false);
  AddBareBox(world, b2_staticBody, {0, -1}, GroundSize(bodies));
  std::vector<b2Body*> bare;
  for (int i = 0; i < bodies; ++i) {
    bare.push_back(AddBareBox(world, b2_dynamicBody, Place(i, bodies), kBodySize));
  }

  std::vector<double> frames, bareSteps;
  for (int step = 0; step < kWarmUp + kFrames; ++step) {
    for (b2Body* body : bare) body->SetLinearVelocity({Pace(step), body->GetLinearVelocity().y});
    const double bareStep = MeasureSeconds([&] { world.Step(Time::kFixedDelta, 8, 3); });
    const double frame = MeasureSeconds([&] { engine.Frame(Time::kFixedDelta); });
    if (step < kWarmUp) continue;
    bareSteps.push_back(bareStep);
    frames.push_back(frame);
  }
  return {Percentile(frames, 0.5), Percentile(bareSteps, 0.5)};
}

// What the engine adds to Box2D for an undrawn crowd of steered, animated bodies.
const Benchmark kCrowd("crowd", [] {
  constexpr int kFew = 500, kMany = 2000;
  const Costs few = Measure(kFew), many = Measure(kMany);
  Report("crowd_frame_ms", few.frame * 1e3, "ms");
  Report("crowd_ratio", few.frame / few.bareStep, "ratio");
  Report("crowd_growth", (many.frame / kMany) / (few.frame / kFew), "ratio");
});

}  // namespace
}  // namespace brumax
