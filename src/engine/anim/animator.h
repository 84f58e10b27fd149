// Runs a graph over the clips of the `RigRenderer` or `ClipPlayer` on its object or below it, and
// sends the graph's calls to the components on its own object. Deactivating the object puts it back
// in its start state with cleared parameters. A state or parameter that the graph lacks is logged
// as an error and otherwise ignored.
#pragma once

#include "engine/anim/graph.h"
#include "engine/anim/playback.h"

namespace brumax {

class Animator;

// What an animator moves.
class Animated {
 public:
  virtual ~Animated() = default;
  virtual const ClipSet& Clips() const = 0;
  // From now on the pose comes from this animator.
  virtual void Follow(Animator& animator) = 0;
};

// Code that goes with a state. It is updated at least once after the state's last calls, even if
// the state ends within a frame.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/) {}
  virtual void OnStateExit(Animator& /*animator*/) {}
};

class Animator : public Component {
 public:
  // Without a graph it only plays bare clips.
  Animator();
  explicit Animator(std::string_view graphName) : Animator(Graph::Get(graphName)) {}
  explicit Animator(const Graph& graph);

  float speed = 1;
  bool unscaledTime = false;

 private:
  // Beside the two settings above, since a frame in which nothing is due touches no more.
  double clock = 0, nextDue = 0;

 public:
  // Off for a copy that is told its states, as over the network.
  bool takesTransitions = true;
  const Graph& graph;
  Event<> onStateEntered;
  // The marks of bare clips.
  Event<std::string_view> onMark;
  // Just before calls are made, for what has to be in place by then.
  Event<> onCalling;

  // Gives a T to each state that lists `name` among its behaviours.
  template <typename T>
  void AddBehaviour(std::string_view name) {
    AddBehaviour(name, [] { return std::make_unique<T>(); });
  }
  void AddBehaviour(std::string_view name,
                    const std::function<std::unique_ptr<StateBehaviour>()>& make);

  // Transitions are looked at in the frame's animation step.
  void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  void SetFloat(std::string_view name, float value);
  // Also tells whether a trigger is set.
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  float GetFloat(std::string_view name) const;
  bool HasParameter(std::string_view name) const { return graph.ParameterIndex(name) >= 0; }
  bool HasState(std::string_view name) const { return graph.StateIndex(name) >= 0; }

  // Enters the state at once, `fromShare` of the way in, and fades to it over `fadeShare` of its
  // length. The current state starts again, unless it is final.
  void CrossFade(std::string_view name, float fadeShare, float fromShare = 0);
  void Play(std::string_view name, float fromShare = 0) { CrossFade(name, 0, fromShare); }

  // During a fade, the current state is the one being faded to.
  int StateIndex() const { return state; }
  const std::string& StateName() const;
  bool IsInState(std::string_view name) const { return StateName() == name; }
  // Seconds for one pass at the state's own speed.
  float StateLength() const;
  // Passes played so far; it counts on past 1.
  float NormalizedTime() const;
  bool IsInTransition() const;

  // Shows a clip in place of the graph's, which runs on beneath it; the graph's own calls apply to
  // its marks. One that doesn't loop gives way when it ends, or is held if there is no graph.
  void PlayClip(std::string_view name, float fadeSeconds = 0.15f);
  void StopClip(float fadeSeconds = 0.15f);
  // Null if there is none of that name.
  const Clip* FindClip(std::string_view name);

  void Sample(Pose& pose) const;
  // Differs whenever the pose may.
  std::pair<double, unsigned> PoseStamp() const { return {clock, changes}; }

  void OnBuilt() override;
  void OnAnimate() override;
  void OnDisable() override;

 private:
  struct BoundState {
    Playback::Entry entry;
    std::vector<Cue> cues;
    const std::vector<NamedCall>* leaveCalls = nullptr;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;
  };
  struct Departure {
    const Graph::Transition* transition = nullptr;
    double time = kNever;
  };

  void Bind();
  void BindState(const Graph::State& described, BoundState& binding);
  // For the marks that the graph's own calls name.
  void AddCommonCues(const Clip& clip, std::vector<Cue>& cues) const;
  void Rewind();
  void Changed();
  int ParameterNamed(std::string_view name) const;

  void RunGraph(double from);
  void RunBareClip();
  // The first transition that the parameters allow, at `from` or later.
  Departure NextDeparture(double from) const;
  void Take(const Departure& departure);
  void Enter(int next, double time, float fade, float fromShare);
  void Announce();
  void Send(const std::vector<NamedCall>* calls);

  const ClipSet* clips = nullptr;
  bool bound = false, announced = false;
  int state = 0;
  unsigned entries = 0, changes = 0;
  std::vector<float> values;
  std::vector<BoundState> states;
  Playback graphPlayback, barePlayback;
  std::vector<Cue> bareCues;
};

}  // namespace brumax
