/*
 * Runs a small state graph and a timeline on a puppet that writes down every call it receives. The
 * clips and the graph are short JSON texts with round numbers, so the expected times and angles
 * can be worked out by hand. Calls named in the graph reach the puppet through the names it
 * exposes, and the tests compare the recorded list, order included. Many cases use a few very long
 * frames, because marks, state changes and leftover time must all come out right within one frame.
 */
#include "engine/anim/animator.h"

#include "engine/anim/timeline.h"
#include "engine/core/assets.h"
#include "engine/core/data_node.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

using Calls = std::vector<std::string>;

// Times are in seconds and arm values are angles. A mark can sit on a key, as in walk, or in a
// list of its own, as in attack, where "hit" comes halfway through the clip.
constexpr char kClips[] = R"json({"clips": {
  "idle": {"length": 1, "loop": true},
  "walk": {"length": 0.1, "loop": true, "keys": [{"t": 0, "arm": 40, "mark": "step"}]},
  "attack": {"length": 0.2, "keys": [{"t": 0, "arm": 100}], "marks": {"hit": 0.1}},
  "roar": {"length": 0.5, "keys": [{"t": 0, "arm": -60}], "marks": {"step": 0.25}}}})json";

// The transitions under "any" are tried in order, so Die wins over Attack when both are set. The
// "step" call at the top applies to all states. Numeric call names are shares of the clip: "0.5"
// in Dead comes halfway through, which at half speed is 0.2 seconds in.
constexpr char kGraph[] = R"json({
  "parameters": {"Speed": "float", "Attack": "trigger", "Die": "trigger"},
  "calls": {"step": "Note(step)"},
  "any": [{"to": "Dead", "if": "Die"}, {"to": "Attack", "if": "Attack"}],
  "states": {
    "Idle": {"clip": "idle", "next": {"to": "Walk", "if": "Speed > 0.1", "fade": 0}},
    "Walk": {"clip": "walk", "next": {"to": "Idle", "if": "Speed < 0.1"}},
    "Attack": {"clip": "attack", "behaviours": "Finish", "next": {"to": "Idle", "exit": 1},
               "calls": {"end": "Note(end)", "hit": "Note(hit)", "start": "Note(start)",
                         "leave": "Note(leave)"}},
    "Dead": {"clip": "attack", "speed": 0.5, "final": true, "calls": {"0.5": "Vanish", "end": "Note(late)"}}}})json";

// Its two methods are exposed by name, which is how texts such as "Note(hit)" in the graph find
// them.
class Puppet : public Component, public Animated {
 public:
  Puppet() {
    Expose("Note", &Puppet::Note);
    Expose("Vanish", &Puppet::Vanish);
    clips.AddTarget("arm");
    clips.ReadClips(DataNode::Parse(kClips, "puppet.json"));
  }
  const ClipSet& Clips() const override { return clips; }
  void Follow(Animator&) override {}
  void Note(std::string what) { calls.push_back(std::move(what)); }
  void Vanish() { gameObject.SetActive(false); }

  ClipSet clips;
  Calls calls;
};

// Notes the end of a clip once per visit to the state. Entering clears the flag, and without it
// each later update past the end would add another note.
class Finish : public StateBehaviour {
  void OnStateEnter(Animator&) override { done = false; }
  void OnStateUpdate(Animator& animator) override {
    if (animator.NormalizedTime() >= 1 && !std::exchange(done, true)) {
      animator.gameObject.Call("Note", {.text = "finish"});
    }
  }
  bool done = false;
};

class AnimatorTest : public EngineTest {
 protected:
  void Build(const Graph& from) {
    GameObject::Build("Figure", nullptr, [&](GameObject& object) {
      puppet = &object.AddComponent<Puppet>();
      animator = &object.AddComponent<Animator>(from);
      animator->AddBehaviour<Finish>("Finish");
    });
  }
  void SetUp() override { Build(graph); }
  // Empties the list as it hands it over, so each check sees only the calls made since the last
  // one.
  Calls TakeCalls() { return std::exchange(puppet->calls, {}); }
  // Index 0 is the arm, the only target that the puppet adds.
  float Arm() const {
    Pose pose;
    animator->Sample(pose);
    return pose[0][Channels::kAngle];
  }

  const Graph graph{DataNode::Parse(kGraph, "graph.json")};
  Puppet* puppet = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, CallsComeOnceAndInOrderWhateverTheFrameLength) {
  for (float frame : {0.001f, 1.f / 60, 0.1f, 0.3f}) {
    animator->SetTrigger("Attack");
    // The number of frames is chosen so that every length covers 0.6 seconds: 600, 36, 6 and 2
    // frames.
    for (int i = 0; i < std::lround(0.6f / frame); ++i) engine->Frame(frame);
    EXPECT_EQ(TakeCalls(), (Calls{"start", "hit", "end", "finish", "leave"})) << frame;
    EXPECT_EQ(animator->StateName(), "Idle");
    // The attack takes 0.2 of the 0.6 seconds, which leaves 0.4 in Idle, whose clip lasts one
    // second.
    EXPECT_NEAR(animator->NormalizedTime(), 0.4f, 1e-3) << "the rest of the frame was lost";
  }
}

TEST_F(AnimatorTest, ALoopFiresOncePerPassInALongFrame) {
  animator->SetFloat("Speed", 1);
  engine->Frame(0.25f);
  // In 0.25 seconds the 0.1 second clip passes its mark at 0, 0.1 and 0.2.
  EXPECT_EQ(TakeCalls(), Calls(3, "step"));
  animator->speed = 2;
  engine->Frame(0.1f);
  // At double speed the frame covers 0.2 seconds of the clip, from 0.25 to 0.45, and meets the
  // mark at 0.3 and 0.4.
  EXPECT_EQ(TakeCalls(), Calls(2, "step"));
}

TEST_F(AnimatorTest, ACrossFadeBlendsOverAShareOfTheTargetAndOnlyTheTargetCalls) {
  animator->Play("Walk", 0.5f);
  animator->CrossFade("Attack", 0.8f);
  EXPECT_TRUE(animator->IsInState("Attack"));
  engine->Frame(0.08f);
  // The fade lasts 0.8 of the attack's 0.2 seconds, or 0.16, so this is halfway. The blend is not
  // linear: the attack already weighs three quarters, and 40 + 0.75 * 60 = 85.
  EXPECT_NEAR(Arm(), 85, 0.01f);
  EXPECT_TRUE(animator->IsInTransition());
  engine->Frame(0.09f);
  EXPECT_FLOAT_EQ(Arm(), 100);
  // Walk went on from 0.05 to 0.13 seconds during the first frame and passed its own mark at 0.1,
  // yet no "step" is heard from the state being left.
  EXPECT_EQ(TakeCalls(), (Calls{"start", "hit"}));
}

TEST_F(AnimatorTest, AnInterruptedBlowNeverLandsAndAFinalStateStays) {
  animator->SetTrigger("Attack");
  Step();
  animator->SetTrigger("Die");
  // Both triggers are now set. Die is taken and used up, while Attack stays set because the final
  // state lets nothing follow it.
  animator->SetTrigger("Attack");
  Step(6);
  animator->CrossFade("Dead", 0.1f);
  EXPECT_EQ(TakeCalls(), (Calls{"start", "leave"}));
  // Six steps are 0.1 of Dead's 0.4 seconds. The CrossFade to Dead would have started it afresh,
  // so the time also shows that it was ignored.
  EXPECT_NEAR(animator->NormalizedTime(), 0.25f, 1e-3);
  EXPECT_FLOAT_EQ(animator->StateLength(), 0.4f);
  EXPECT_TRUE(animator->GetBool("Attack"));
  EXPECT_FALSE(animator->GetBool("Die"));
}

TEST_F(AnimatorTest, ACallThatDeactivatesTheObjectEndsTheStateAndResetsTheAnimator) {
  animator->SetFloat("Speed", 1);
  animator->Play("Dead", 0.4f);
  // Starts at 0.16 seconds of 0.4 and would run past the end. Vanish comes at 0.2, and after it
  // the "end" call must no longer be made.
  engine->Frame(0.3f);
  ASSERT_FALSE(animator->gameObject.IsActive());
  animator->gameObject.SetActive(true);
  EXPECT_FLOAT_EQ(Arm(), 0);
  Step(30);
  // Speed was 1 before the object was switched off. Had it survived, the animator would have gone
  // on to Walk and noted steps.
  EXPECT_EQ(animator->StateName(), "Idle");
  EXPECT_EQ(TakeCalls(), Calls());
}

TEST_F(AnimatorTest, FaultyWiringIsReportedWhenItIsBuilt) {
  // One unknown name per case: a method, a mark and a clip. Each must give exactly one error that
  // names it.
  for (const char* state :
       {R"({"clip": "attack", "calls": {"hit": "Nobody"}})",
        R"({"clip": "attack", "calls": {"Nobody": "Vanish"}})", R"({"clip": "Nobody"})"}) {
    const Graph faulty(DataNode::Parse(fmt::format(R"({{"states": {{"A": {}}}}})", state), "x"));
    Build(faulty);
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u) << state;
    EXPECT_NE(errors[0].find("Nobody"), std::string::npos);
    Destroy(animator->gameObject);
    Step();
  }
  // Thrown by the graph's constructor, whereas the faults above are logged when a figure is built
  // from the graph.
  EXPECT_THROW(Graph(DataNode::Parse(R"({"states": {"A": {"next": {"to": "A"}}}})", "x")),
               AssetError);
}

TEST_F(AnimatorTest, ATimelineRunsItsTracksInOrderAndHandsTheFigureBack) {
  GameObject& banner = GameObject::Create("Banner");
  auto& timeline = Spawn<Timeline>([&](Timeline& t) {
    t.AddAnimationTrack("Hero").Add("roar", 0);
    // The numbers are a start and a length, so the banner is up from 0.1 to 0.4 seconds and still
    // shows at 0.35.
    t.AddActivationTrack(banner, 0.1f, 0.3f);
    // Added out of order on purpose: "a" at 0.55 must still come before "b" at 0.6, even when one
    // frame covers both.
    t.AddSignalTrack("Cues", &puppet->gameObject).Add("Note(b)", 0.6f).Add("Note(a)", 0.55f);
  });
  timeline.onStopped.Add([this] { puppet->Note("stopped"); });
  timeline.FindTrack("Hero")->animator = animator;
  timeline.Play();
  EXPECT_FALSE(banner.IsActive());
  Pass(0.35f);
  EXPECT_TRUE(banner.IsActive());
  EXPECT_FLOAT_EQ(Arm(), -60);
  engine->Frame(0.3f);
  EXPECT_FALSE(banner.IsActive());
  EXPECT_EQ(TakeCalls(), (Calls{"step", "a", "b", "stopped"}));
  Pass(0.2f);
  // Back under its own graph, the figure is in a state that does not move the arm.
  EXPECT_FLOAT_EQ(Arm(), 0);

  timeline.Play();
  Pass(0.2f);
  // Stopped at 0.2 seconds, while the banner is up and before the roar's mark at 0.25. The banner
  // must go down, and neither the mark nor the cues may follow.
  timeline.Stop();
  Pass(1);
  EXPECT_FALSE(banner.IsActive());
  EXPECT_EQ(TakeCalls(), Calls{"stopped"});
}

}  // namespace
}  // namespace brumax
