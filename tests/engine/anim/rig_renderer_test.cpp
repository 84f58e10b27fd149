/*
 * Checks rigged figures in a running engine: where an anchor is when a clip's mark calls a method,
 * whether a part follows the active state of an object, and whether the rigs in the assets stay
 * within their bounds. Anchor positions are compared with what the rig computes by itself, and
 * visibility by counting the pixels of a captured picture.
 */
#include "engine/anim/rig_renderer.h"

#include <filesystem>

#include "engine/anim/rig_anchor.h"
#include "engine/core/assets.h"
#include "engine/core/data_node.h"
#include "engine/render/display.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

// Fire is reached by name through the graph's calls. It stores the muzzle's position at that very
// moment, which shows whether the anchor was already moved for the current frame.
class Gun : public Component {
 public:
  Gun() { Expose("Fire", &Gun::Fire); }
  void Fire() { firedFrom = muzzle->transform.Position2D(); }

  // Must be set while the object is built, because Fire uses it without a check.
  Ref<GameObject> muzzle;
  Vec2 firedFrom;
};

using RigRendererTest = EngineTest;

TEST_F(RigRendererTest, ACallFindsAnAnchorWhereThisFramePutsItMirroringIncluded) {
  // Static, so that it outlives the gun, which still exists when the test body returns.
  static const Graph graph(
      DataNode::Parse(R"({"states": {"A": {"clip": "attack", "calls": {"hit": "Fire"}}}})", "x"));
  const Gun& gun = Spawn<Gun>([](Gun& built) {
    built.transform.SetLocalPosition(Vec2(10, 0));
    built.transform.SetLocalScale({-1, 1, 0});
    built.gameObject.AddComponent<Animator>(graph);
    auto& figure = built.gameObject.AddChild("Model").AddComponent<RigRenderer>("spitter");
    built.muzzle = figure.gameObject.AddChild("Muzzle");
    built.muzzle->AddComponent<RigAnchor>(figure, "muzzle");
  });
  const Rig& rig = Rig::Get("spitter");
  const float hit = rig.GetClip("attack").MarkTime("hit");
  // Four equal frames add up to the time of the mark, so the call comes in the last of them.
  for (int i = 0; i < 4; ++i) engine->Frame(hit / 4);
  const Vec2 expected = rig.AnchorPosition("muzzle", "attack", hit);
  // The gun stands at x = 10 with an x scale of -1, so the anchor's x is subtracted while its y is
  // kept.
  EXPECT_NEAR(gun.firedFrom.x, 10 - expected.x, 1e-3);
  EXPECT_NEAR(gun.firedFrom.y, expected.y, 1e-3);
}

TEST_F(RigRendererTest, APartIsHiddenWithItsObjectAndTakesItsChildrenAlong) {
  auto& figure = GameObject::Create("Skeleton").AddComponent<RigRenderer>("skeleton");
  GameObject& head = GameObject::Create("Head");
  figure.ShowPartWith("head", head);
  // How many pixels of the figure lie above its neck.
  const auto skull = [&] {
    const Picture picture = Display::Capture(200, 200, Color::Hex(0), [&](Painter& painter) {
      painter.view = Affine::Of({100, 0}, 0, Vec2(kPixelsPerUnit));
      figure.DrawNow(painter);
    });
    int count = 0;
    // Walks the top 65 rows of the picture, with i % 200 as the column and i / 200 as the row. The
    // background has no green, so a pixel with some green belongs to the figure.
    for (int i = 0; i < 200 * 65; ++i) count += picture.At(i % 200, i / 200).g > 0;
    return count;
  };
  EXPECT_GT(skull(), 1000);
  head.SetActive(false);
  EXPECT_EQ(skull(), 0);
}

TEST_F(RigRendererTest, EveryRigFitsItsDrawingAndStaysWithinItsBounds) {
  int rigs = 0;
  for (const auto& file : std::filesystem::directory_iterator(Assets::Path("rigs"))) {
    if (!file.is_regular_file()) continue;
    ++rigs;
    const std::string name = file.path().stem();
    const auto& figure = GameObject::Create(name).AddComponent<RigRenderer>(name);
    const RigDrawing drawing(figure.rig, {});
    Pose pose;
    std::vector<Rig::Placed> placed;
    for (const Clip& clip : figure.rig.clips.clips) {
      for (const Clip::Key& key : clip.keys) {
        // Poses are sampled at the key times, not between them.
        clip.Sample(key.time, clip.loop, figure.rig.clips.lags, pose);
        figure.rig.Solve(pose, placed);
        const Rect posed = drawing.Bounds(placed);
        // Both boxes are upright, so holding two opposite corners means holding the whole box.
        EXPECT_TRUE(figure.Bounds().Contains(posed.min) && figure.Bounds().Contains(posed.max))
            << name << " " << clip.name << " at " << key.time;
      }
    }
  }
  // An empty folder would otherwise pass without a single check.
  EXPECT_GT(rigs, 0);
}

}  // namespace
}  // namespace brumax
