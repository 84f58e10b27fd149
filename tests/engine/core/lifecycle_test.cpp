/*
 * Checks when the hooks of a component run, and how objects, scenes and the app start and end.
 * Recorder writes its object's name and the hook to the shared list calls, and Take empties that
 * list, so an expectation covers what happened since the last one. EveryFrame runs an action in
 * the middle of a frame, for tests that change things while hooks are running. Destroy only asks
 * for the end of an object, and the next Step carries it out.
 */
#include <gmock/gmock.h>

#include "engine/core/app.h"
#include "engine/core/template.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Global, so it outlives the objects that still write to it while Restart tears them down. The
// fixture clears it for each test.
std::vector<std::string> calls;

struct Recorder : Component {
  void Note(const char* hook) { calls.push_back(gameObject.name + " " + hook); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFixedStep() override { Note("fixed"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnAppQuit() override { Note("quit"); }
};

struct EveryFrame : Component {
  // Must be set before the next frame, as calling an empty function throws.
  std::function<void()> action;

 private:
  void OnFrame() override { action(); }
};

class Lifecycle : public EngineTest {
 protected:
  Lifecycle() { calls.clear(); }
  static std::vector<std::string> Take() { return std::exchange(calls, {}); }
  static GameObject& Family() {
    return GameObject::Build("a", nullptr, [](GameObject& a) {
      // The child gets its recorder first, yet the parent is heard first: the order follows the
      // hierarchy, not the order of adding.
      a.AddChild("b").AddComponent<Recorder>();
      a.AddComponent<Recorder>();
    });
  }
};

TEST_F(Lifecycle, HooksRunInHierarchyAndFrameOrder) {
  const Ref<GameObject> family = Family();
  EXPECT_THAT(Take(), ElementsAre("a create", "b create", "a enable", "b enable"));
  // Long enough for exactly one fixed step, which runs before the frame hooks.
  engine->Frame(0.02f);
  EXPECT_THAT(Take(), ElementsAre("a first", "b first", "a fixed", "b fixed", "a frame", "b frame",
                                  "a late", "b late"));
  family->SetActive(false);
  // Nothing is heard from this step while the family is inactive, and waking it again doesn't
  // repeat the create hooks.
  Step();
  family->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("a disable", "b disable", "a enable", "b enable"));

  const Ref<Recorder> child = family->transform.Find("b")->gameObject.GetComponent<Recorder>();
  Destroy(*family);
  // The object is still there after Destroy, and the refs to it and its child turn null with the
  // next step.
  EXPECT_TRUE(family);
  Step();
  EXPECT_THAT(Take(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
  EXPECT_FALSE(family);
  EXPECT_FALSE(child);
}

TEST_F(Lifecycle, AnObjectThatNeverWokeHearsNothing) {
  // It is switched off while being built, so its create hook never ran, and therefore its destroy
  // hook must not run either.
  Destroy(Spawn<Recorder>([](Recorder& r) { r.gameObject.SetActive(false); }).gameObject);
  Step();
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Lifecycle, ComponentsMayLeaveAndRejoinDuringAStep) {
  int firstRuns = 0, secondRuns = 0;
  auto& first = Spawn<EveryFrame>();
  auto& second = Spawn<EveryFrame>();
  second.action = [&] { ++secondRuns; };
  // The second is switched off before its turn comes, so it never runs. The first leaves and
  // rejoins at once, and must still run just once in each of the two steps.
  first.action = [&] {
    ++firstRuns;
    second.SetEnabled(false);
    first.SetEnabled(false);
    first.SetEnabled(true);
  };
  Step(2);
  EXPECT_EQ(firstRuns, 2);
  EXPECT_EQ(secondRuns, 0);
}

TEST_F(Lifecycle, ANullReferenceIsLoggedAndTheFrameGoesOn) {
  // The error ends this one hook, while the recorder spawned after it still gets its hooks up to
  // the late one.
  Spawn<EveryFrame>().action = [] { Ref<GameObject>()->SetActive(true); };
  Spawn<Recorder>();
  Step();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("null reference")));
  EXPECT_EQ(calls.back(), "Test late");
}

TEST_F(Lifecycle, AnInstanceIsNamedAndPlacedBeforeItWakes) {
  struct Witness : Component {
    void OnCreate() override { seen = transform.Position(); }
    Vec3 seen;
  };
  const TemplateOf<Witness> recipe("Coin", [](GameObject& o) { o.AddComponent<Witness>(); });
  // The position must already be in place when OnCreate runs, not set on the finished object
  // afterwards.
  const Witness& coin = recipe.Instantiate(Vec3(3, 4, 0));
  EXPECT_EQ(coin.gameObject.name, "Coin(Clone)");
  EXPECT_EQ(coin.seen, Vec3(3, 4, 0));
}

TEST_F(Lifecycle, AHeldSceneWaitsAndKeptObjectsSurviveIt) {
  ASSERT_TRUE(engine->Open("First"));
  // Built after the scene is opened, so that it belongs to that scene and ends with it.
  const Ref<GameObject> family = Family();
  const Ref<GameObject> kept = family->transform.Find("b")->gameObject;
  // The kept object is a child, and it must survive although its parent goes with the scene.
  kept->KeepAcrossScenes();
  const auto load = Scenes::Load(1);
  // Holds the loaded scene back: three steps leave the first one active, and one step after the
  // release the second takes over.
  load->allowActivation = false;
  Step(3);
  EXPECT_EQ(Scenes::ActiveName(), "First");
  load->allowActivation = true;
  Step();
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(Scenes::ActiveName(), "Second");
  EXPECT_FALSE(family);
  EXPECT_TRUE(kept);
}

TEST_F(Lifecycle, ASceneThatFailsToBuildQuitsWithOneMessage) {
  config.scenes[0].build = [](GameObject&) { throw std::runtime_error("bad rig"); };
  // The engine is started again with the failing scene in its configuration.
  Restart();
  EXPECT_FALSE(engine->Open("First"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad rig")));
  EXPECT_EQ(App::ExitCode(), 1);
}

TEST_F(Lifecycle, PauseResumeAndQuitAreAnnounced) {
  Spawn<Recorder>();
  Take();
  App::SetPaused(true);
  // Pausing twice is announced once, because the second call changes nothing.
  App::SetPaused(true);
  App::SetPaused(false);
  // Tears down the running engine, which announces the quit before it disables and destroys
  // objects.
  Restart();
  EXPECT_THAT(
      calls, ElementsAre("Test pause", "Test resume", "Test quit", "Test disable", "Test destroy"));
}

}  // namespace
}  // namespace brumax
