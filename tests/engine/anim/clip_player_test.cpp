/*
 * Builds a door with one child and plays keyed clips on it, checking what a clip moves, when its
 * marks call a method, and how it drives a widget. The fixture's Door makes the object, leaves a
 * pointer to the child in leaf, and lets the test add components after the player. The tests then
 * advance time and read the child's state back.
 */
#include "engine/anim/clip_player.h"

#include "engine/core/data_node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

// Open is halfway at 0.1 s, when the leaf has moved 60 of its 120 px. A negative y in the data
// moves it up.
constexpr char kDoor[] = R"json({"objects": {"self": "", "leaf": "Frame/Leaf"}, "clips": {
  "Open": {"length": 0.2, "keys": [{"t": 0},
    {"t": 0.2, "ease": "linear", "leaf": {"y": -120, "a": 0, "on": false}, "mark": "Add(3)"}]},
  "Swell": {"length": 1, "loop": true, "keys": [{"t": 0, "self": {"s": 2}}]}}})json";

class Tally : public Component {
 public:
  Tally() { Expose("Add", &Tally::Add); }
  void Add(int amount) { total += amount; }
  int total = 0;
};

class ClipPlayerTest : public EngineTest {
 protected:
  ClipPlayer& Door(const GameObject::Builder& more) {
    const auto build = [&](GameObject& object) {
      // This has to come before more runs, since a test's callback may already use leaf.
      leaf = &object.AddChild("Frame").AddChild("Leaf", {0, 5});
      object.AddComponent<ClipPlayer>(clips);
      more(object);
    };
    return *GameObject::Build("Door", nullptr, build).GetComponent<ClipPlayer>();
  }

  const ObjectClips clips{DataNode::Parse(kDoor, "door.json")};
  GameObject* leaf = nullptr;
};

TEST_F(ClipPlayerTest, MovesOnlyWhatItsClipsChangeAndCallsItsMarksOnce) {
  ClipPlayer& door = Door([](GameObject& object) { object.AddComponent<Tally>(); });
  door.Play();
  // Neither clip keys the door's own position, so a move made while Open plays must survive.
  door.transform.SetPosition(Vec2(7, 0));
  Pass(0.1f);
  // The leaf starts at 5, and 60 px at 60 px per unit add 1.
  EXPECT_NEAR(leaf->transform.LocalPosition().y, 6, 1e-3);
  EXPECT_TRUE(leaf->IsActive());
  EXPECT_EQ(door.transform.Position().x, 7);

  // One long frame jumps past the end at 0.2 s, and the last key and its mark must still take
  // effect.
  engine->Frame(0.3f);
  EXPECT_FALSE(door.IsPlaying());
  EXPECT_FALSE(leaf->IsActive());
  // A mark that fired again in these frames would push the total past 3.
  Step(30);
  EXPECT_EQ(door.gameObject.GetComponent<Tally>()->total, 3);

  door.Play("Open");
  EXPECT_NEAR(leaf->transform.LocalPosition().y, 5, 1e-3) << "it starts from where it was built";
  EXPECT_TRUE(leaf->IsActive());
}

TEST_F(ClipPlayerTest, AnAnimatorDrivesAWidgetInPixels) {
  const Graph graph(DataNode::Parse(R"({"parameters": {"Go": "bool"}, "states": {
    "Shut": {"next": {"to": "Open", "if": "Go", "fade": 0}}, "Open": {"clip": "Open"}}})",
                                    "graph.json"));
  ClipPlayer& door = Door([&](GameObject& object) {
    leaf->AddComponent<UiRect>();
    object.AddComponent<Animator>(graph).SetBool("Go", true);
  });
  const Vec2 built = leaf->GetComponent<UiRect>()->AnchoredPosition();
  Pass(0.1f);
  EXPECT_NEAR(leaf->GetComponent<UiRect>()->AnchoredPosition().y - built.y, 60, 0.01f);
  EXPECT_NEAR(leaf->GetComponent<CanvasGroup>()->alpha, 0.5f, 1e-3);
  // The graph is a local of this test, so the door is destroyed, with a step to carry that out,
  // before the graph goes.
  Destroy(door.gameObject);
  Step();
}

TEST_F(ClipPlayerTest, AMarkThatNobodyAnswersIsReportedWhenItIsBuilt) {
  // With no Tally nothing answers Add, and the error is there before a clip is played or a frame
  // is run.
  Door([](GameObject&) {});
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace brumax
