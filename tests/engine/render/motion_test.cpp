/*
 * Runs particle systems and a camera rig through simulated time, checking when a stop is reported,
 * how many particles live, and where the rig and its view come to rest. Components are set up in
 * the callback given to Spawn or just after it, then Step and Pass move time on between checks.
 */
#include "engine/core/random.h"
#include "engine/render/camera_rig.h"
#include "engine/render/particle_system.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

using Particles = EngineTest;
using Cameras = EngineTest;

ParticleSettings Burst(float lifetime) {
  return {.sprites = {Sprites::Get("effects/particles#dot")}, .burst = 5, .lifetime = lifetime};
}

TEST_F(Particles, StopIsReportedOnceWhenTheChildrenHaveFinishedToo) {
  int stops = 0;
  auto& system = Spawn<ParticleSystem>([&](ParticleSystem& s) {
    s.settings = Burst(0.2f);
    s.playOnEnable = true;
    s.gameObject.AddChild("Smoke").AddComponent<ParticleSystem>().settings = Burst(1);
    s.OnStopped.Add([&] { ++stops; });
  });
  // At 0.8 s the system's own particles (0.2 s) are gone but the child's (1 s) are not; by 1.8 s
  // both are.
  Pass(0.8f);
  EXPECT_EQ(stops, 0);
  Pass(1);
  EXPECT_EQ(stops, 1);

  system.Play();
  Step();
  system.gameObject.SetActive(false);
  Pass(2);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(Particles, ALoopKeepsItsRateAndLeavesTheGamesRandomStreamAlone) {
  auto& system = Spawn<ParticleSystem>();
  system.settings = {.sprites = Burst(1).sprites, .rate = 25, .loop = true, .lifetime = 2};
  Random::Seed(7);
  system.Play();
  Pass(5);
  // 25 a second, each living 2 s, settle at 50 once deaths balance births.
  EXPECT_NEAR(system.ParticleCount(), 50, 2);
  // One value drawn from the shared stream by the particles would put these two out of step.
  EXPECT_EQ(Random::Value(), RandomStream(7).Value());
  system.Stop();
  Pass(2.1f);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Cameras, TheRigStartsOnItsTargetGlidesAndStaysInsideItsConfiner) {
  Transform& target = GameObject::Create("Target").transform;
  target.SetPosition(Vec2(10, 0));
  auto& rig = Spawn<CameraRig>([&](CameraRig& r) {
    r.gameObject.AddComponent<Camera>();
    r.follow = target;
    r.confiner = Rect{{-30, -2}, {30, 40}};
  });
  Step();
  // The view reaches 6 below its centre and the confiner ends at -2, so the rig is lifted from 0
  // to 4.
  EXPECT_EQ(rig.transform.Position2D(), Vec2(10, 4));

  target.SetPosition(Vec2(100, 20));
  Step();
  EXPECT_LT(rig.transform.Position().x, 12);
  Pass(4);
  EXPECT_NEAR(Camera::Main()->View().max.x, 30, 0.01f);
  EXPECT_NEAR(rig.transform.Position().y, 20, 0.01f);

  // This confiner is smaller than the view, so the rig sits at its middle; the noise shifts the
  // view but not the rig's position.
  rig.confiner = Rect{{0, 0}, {4, 4}};
  rig.noiseAmplitude = 3;
  Step();
  EXPECT_EQ(rig.transform.Position2D(), Vec2(2, 2));
  EXPECT_NE(Camera::Main()->View().Center(), Vec2(2, 2));
}

}  // namespace
}  // namespace brumax
