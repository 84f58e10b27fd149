/*
 * Checks scenery by where it ends up and by what is drawn: parallax layers, a swinging rope with
 * its load, the environments' backdrops and the particle effects. All the tests share a camera
 * spawned by the fixture. The environment test counts background pixels in captured pictures,
 * while the effects test takes its cases from the data file, so a new effect there is covered
 * without a change here.
 */
#include "battle/modes/scenery/parallax_layer.h"
#include "battle/modes/scenery/sprite_shape_swing.h"
#include "content/templates/effects.h"
#include "content/templates/environments.h"
#include "engine/core/data_node.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "support/engine_test.h"
#include "toolkit/pool/object_pool_manager.h"

namespace brumax {
namespace {

class Scenery : public EngineTest {
 protected:
  Camera& camera = Spawn<Camera>();
};

TEST_F(Scenery, AParallaxLayerTakesItsShareOfTheCamerasMovement) {
  const auto layer = [](bool horizontalOnly) -> Transform& {
    return Spawn<ParallaxLayer>([=](ParallaxLayer& l) {
             l.multiplier = 0.5f;
             l.horizontalOnly = horizontalOnly;
           })
        .transform;
  };
  camera.transform.SetPosition(Vec2(3, 3));
  const Transform &level = layer(true), &free = layer(false);
  // Lets the layers take the camera's present place as their start, so its offset of (3, 3) does
  // not count as movement.
  Step();
  camera.transform.SetPosition(Vec2(13, 7));
  Step();
  // The camera moved by (10, 4), and half of that is (5, 2). The horizontal layer drops the 2.
  EXPECT_EQ(level.Position2D(), Vec2(5, 0));
  EXPECT_EQ(free.Position2D(), Vec2(5, 2));
}

TEST_F(Scenery, ASwingCarriesItsLoad) {
  auto& shape = Spawn<SpriteShape>([](SpriteShape& s) {
    s.spline = {{0, 0, 0}, {0, -3, 0}};
    s.transform.SetPosition(Vec2(10, 5));
    auto& swing = s.gameObject.AddComponent<SpriteShapeSwing>();
    swing.m_Prefab = Template("Lamp", [](GameObject&) {});
    swing.offset = {0, -1, 0};
  });
  Pass(1);
  const Vec3 lamp = GameObject::Find("Lamp(Clone)")->transform.Position();
  EXPECT_NEAR(shape.spline[1].x, 0.2f * std::cos(2.f), 1e-3);
  EXPECT_NEAR(lamp.x, 10 + shape.spline[1].x, 1e-4);
  // The rope hangs from y 5, its end is 3 lower and the load's offset takes off 1 more, which
  // leaves 1 plus a small sway.
  EXPECT_NEAR(lamp.y, 1 + 0.02f * std::sin(2.f), 1e-3);
}

TEST_F(Scenery, EveryEnvironmentFillsAWideViewWhereverItIsSwitchedOn) {
  // A colour that stands out from the scenery, so wherever it shows through, nothing was drawn.
  constexpr Color kHole{0, 1, 0};
  camera.background = kHole;
  Display::Resize(420, 180);
  for (const std::string_view name : kEnvironments) {
    // The environment is built with the camera far from the places checked below, so a backdrop
    // fixed where it was created would leave holes.
    camera.transform.SetPosition(Vec2(-700, 9));
    GameObject& root = GameObject::Build("Stage", nullptr, [&](GameObject& stage) {
      AddEnvironment(stage, name, Ground::None);
      AddGroundBlock(stage, name, {{0, 0}, {3, 1}});
      AddGroundBlock(stage, name, {{0, -9}, {3, 0}});
    });
    for (const Vec2& place : {Vec2(0, kCameraRestHeight), Vec2(9000, 20), Vec2(-333, 1)}) {
      Step(2);
      camera.transform.SetPosition(place);
      // A single frame after the jump: the backdrop must already have caught up.
      Step();
      const Picture picture = Display::Capture();
      int holes = 0;
      for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
          const Color pixel = picture.At(x, y);
          // Green has to exceed both other channels by more than half, so ordinary green foliage
          // is not counted as a hole.
          holes += pixel.g - std::max(pixel.r, pixel.b) > 0.5f;
        }
      }
      EXPECT_EQ(holes, 0) << name << " at " << place.x << ", " << place.y;
    }
    // Removed before the next one is built, or its backdrop could cover the holes of its
    // successor.
    Destroy(root);
  }
  EXPECT_LT(Display::TextureBytes(), 40u << 20) << "those left behind must make room";
}

TEST_F(Scenery, EveryEffectShowsAndUnlessItLoopsReturnsToItsPool) {
  Spawn<ObjectPoolManager>();
  for (const auto& [name, emitters] : DataNode::Load("data/effects.json").Members()) {
    GameObject& effect = ObjectPoolManager::SpawnObject(EffectTemplate(name), PoolType::Particle);
    int most = 0;
    // Stops early when the effect has gone back to its pool; a looping one runs through all 360
    // frames.
    for (int frame = 0; frame < 360 && effect.IsActive(); ++frame) {
      Step();
      for (auto* system : effect.GetComponentsInChildren<ParticleSystem>()) {
        // The peak is kept because an effect that has ended may have no particles left.
        most = std::max(most, system->ParticleCount());
      }
    }
    EXPECT_GT(most, 0) << name;
    EXPECT_EQ(effect.IsActive(), emitters.At(0).Get("loop", false)) << name;
    // Puts away the looping effects, which would otherwise stay active during the cases that
    // follow.
    effect.SetActive(false);
  }
}

}  // namespace
}  // namespace brumax
