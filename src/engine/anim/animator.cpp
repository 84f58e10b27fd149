/*
 * Binds a graph's states to clips once, then plays them against one clock that OnAnimate moves on.
 * The step does no more until `nextDue`, the earliest time at which a cue, departure or behaviour
 * needs attention; a new playback or a changed parameter sets that to 0. RunGraph sends cues and
 * takes transitions in order of time, and RunBareClip then handles a clip laid over the graph.
 * Calls and listeners may re-enter the animator, so `entries` tells a running loop that its state
 * was entered anew.
 */
#include "engine/anim/animator.h"

#include <charconv>

namespace brumax {
namespace {

// Keeps a ring of very short states from holding up a frame.
constexpr int kMostStatesAFrame = 32;

const Graph& NoGraph() {
  static const Graph empty;
  return empty;
}

// "start", "end" or a number from 0 to 1 gives a share of the state's length. "0.25s" and "1.5"
// give nothing, and BindState then tries them as the name of a mark.
std::optional<float> ShareNamed(std::string_view moment) {
  if (moment == "start") return 0;
  if (moment == "end") return 1;
  float share = -1;
  const auto read = std::from_chars(moment.begin(), moment.end(), share);
  if (read.ptr != moment.end() || share < 0 || share > 1) return {};
  return share;
}

// Marks that share a name get a cue each; one at 0.3 s in a clip of 1.2 s has the share 0.25. The
// cue points into the graph's own list of calls.
void AddMarkCues(const Clip& clip, const Graph::Calls& calls, std::vector<Cue>& cues) {
  for (const Clip::Mark& mark : clip.marks) {
    if (mark.name == calls.moment) cues.push_back({mark.time / clip.length, {}, &calls.calls});
  }
}

}  // namespace

Animator::Animator() : Animator(NoGraph()) {}

Animator::Animator(const Graph& graph)
    : graph(graph),
      state(graph.start),
      values(graph.parameters.size()),
      states(graph.states.size()) {}

void Animator::AddBehaviour(std::string_view name,
                            const std::function<std::unique_ptr<StateBehaviour>()>& make) {
  for (size_t i = 0; i < states.size(); ++i) {
    if (std::ranges::count(graph.states[i].behaviours, name))
      states[i].behaviours.push_back(make());
  }
}

void Animator::OnBuilt() {
  Bind();
  for (size_t i = 0; i < states.size(); ++i) {
    const Graph::State& described = graph.states[i];
    if (states[i].behaviours.size() < described.behaviours.size()) {
      Log::Error("{}: a behaviour of state {} was never added", gameObject.name, described.name);
    }
    for (const Graph::Calls& calls : described.calls) {
      for (const NamedCall& call : calls.calls) call.CheckOn(gameObject);
    }
  }
  for (const Graph::Calls& calls : graph.calls) {
    for (const NamedCall& call : calls.calls) call.CheckOn(gameObject);
  }
}

void Animator::Bind() {
  // Set before the work, because BindState calls FindClip, which calls Bind again and would
  // otherwise recurse without end.
  if (std::exchange(bound, true)) return;
  if (auto* animated = gameObject.GetComponentInChildren<Animated>(true)) {
    clips = &animated->Clips();
    animated->Follow(*this);
  }
  for (size_t i = 0; i < states.size(); ++i) BindState(graph.states[i], states[i]);
  Rewind();
}

void Animator::BindState(const Graph::State& described, BoundState& binding) {
  const auto report = [&](std::string_view kind, std::string_view name) {
    Log::Error("{}: state {} has no {} named {}", gameObject.name, described.name, kind, name);
  };
  const Clip* clip = FindClip(described.clip);
  if (!clip && !described.clip.empty()) report("clip", described.clip);
  // A clip of 2 s at speed 4 makes a state of 0.5 s; without a clip it lasts 1 / speed seconds.
  // The state's own loop setting wins over the clip's.
  binding.entry = {clip, (clip ? clip->length : 1) / described.speed,
                   described.loop.value_or(clip && clip->loop)};

  for (const Graph::Calls& calls : described.calls) {
    if (calls.moment == "leave") {
      binding.leaveCalls = &calls.calls;
    } else if (const auto share = ShareNamed(calls.moment)) {
      binding.cues.push_back({*share, {}, &calls.calls});
    } else if (clip && clip->MarkTime(calls.moment) >= 0) {
      AddMarkCues(*clip, calls, binding.cues);
    } else {
      report("mark", calls.moment);
    }
  }
  if (clip) AddCommonCues(*clip, binding.cues);
  // Stable, so that at equal shares the state's calls keep their listed order and go before the
  // graph's common ones.
  std::ranges::stable_sort(binding.cues, {}, &Cue::share);
}

void Animator::AddCommonCues(const Clip& clip, std::vector<Cue>& cues) const {
  for (const Graph::Calls& calls : graph.calls) AddMarkCues(clip, calls, cues);
}

void Animator::OnDisable() {
  if (!gameObject.IsActiveInHierarchy()) {
    std::ranges::fill(values, 0);
    Rewind();
  }
}

// Nothing is sent from here: with `announced` cleared, the start state is announced when RunGraph
// next runs.
void Animator::Rewind() {
  graphPlayback.Clear();
  barePlayback.Clear();
  state = graph.start;
  announced = false;
  Changed();
  ++entries;
  if (!states.empty()) graphPlayback.Start(states[state].entry, states[state].cues, clock);
}

int Animator::ParameterNamed(std::string_view name) const {
  const int index = graph.ParameterIndex(name);
  if (index < 0) Log::Error("{}: the animator has no parameter {}", gameObject.name, name);
  return index;
}

void Animator::SetFloat(std::string_view name, float value) {
  const int index = ParameterNamed(name);
  if (index >= 0 && std::exchange(values[index], value) != value) nextDue = 0;
}

float Animator::GetFloat(std::string_view name) const {
  const int index = ParameterNamed(name);
  return index < 0 ? 0 : values[index];
}

void Animator::CrossFade(std::string_view name, float fadeShare, float fromShare) {
  Bind();
  const int next = graph.StateIndex(name);
  if (next < 0) return Log::Error("{}: the animator has no state {}", gameObject.name, name);
  if (next == state && graph.states[state].final) return;
  Enter(next, clock, fadeShare * states[next].entry.duration, fromShare);
}

const std::string& Animator::StateName() const {
  static const std::string none;
  return states.empty() ? none : graph.states[state].name;
}

float Animator::StateLength() const { return states.empty() ? 0 : states[state].entry.duration; }

float Animator::NormalizedTime() const {
  if (graphPlayback.IsEmpty()) return 0;
  // A state whose end has been reached must not read as a hair short of it.
  const float share = graphPlayback.ShareAt(clock);
  return Time::HasReached(clock, graphPlayback.TimeOf(1)) ? std::max(share, 1.f) : share;
}

bool Animator::IsInTransition() const {
  return !graphPlayback.IsEmpty() && graphPlayback.IsFadingAt(clock);
}

const Clip* Animator::FindClip(std::string_view name) {
  Bind();
  return clips ? clips->Find(name) : nullptr;
}

void Animator::PlayClip(std::string_view name, float fadeSeconds) {
  const Clip* clip = FindClip(name);
  if (!clip) return Log::Error("{}: there is no clip {}", gameObject.name, name);
  bareCues = MarkCues(*clip);
  AddCommonCues(*clip, bareCues);
  std::ranges::stable_sort(bareCues, {}, &Cue::share);
  // With nothing on show yet, there is nothing to fade from.
  if (states.empty() && barePlayback.IsEmpty()) fadeSeconds = 0;
  barePlayback.Start({clip, clip->length, clip->loop}, bareCues, clock, fadeSeconds);
  Changed();
}

void Animator::StopClip(float fadeSeconds) {
  if (barePlayback.IsEmpty() || !barePlayback.Current().clip) return;
  bareCues.clear();
  // The playback now holds an entry with a null clip and is not empty, so the test above checks
  // for both, and a second StopClip does nothing.
  barePlayback.Start({}, bareCues, clock, fadeSeconds);
  Changed();
}

void Animator::Sample(Pose& pose) const {
  pose = clips->base;
  graphPlayback.Blend(*clips, clock, pose);
  barePlayback.Blend(*clips, clock, pose);
}

// `changes` marks a new pose even where the clock stands still, as when a state is entered while
// time is paused.
void Animator::Changed() {
  ++changes;
  nextDue = 0;
}

void Animator::OnAnimate() {
  const double from = clock;
  clock += (unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * std::max(speed, 0.f);
  if (!Time::HasReached(clock, nextDue)) return;
  Bind();
  // Cleared before the work, which lowers it through std::min. A 0 set by a callback on the way
  // therefore survives and brings another look next frame.
  nextDue = kNever;
  if (!states.empty()) RunGraph(from);
  RunBareClip();
}

void Animator::RunGraph(double from) {
  // A call or a behaviour may enter another state, or deactivate the object, at any point.
  for (int round = 0; round < kMostStatesAFrame && IsActiveAndEnabled(); ++round) {
    const unsigned entry = entries;
    Announce();
    const Departure departure = NextDeparture(from);
    const bool leaves = Time::HasReached(clock, departure.time);
    // Parameters alone move it on once a frame, or two states could pass it back and forth.
    if (leaves && round > 0 && !departure.transition->exit) break;

    while (entry == entries) {
      const Cue* cue = graphPlayback.TakeCue(leaves ? departure.time : clock);
      if (!cue) break;
      Send(cue->calls);
    }
    for (const auto& behaviour : states[state].behaviours) {
      if (entry == entries) behaviour->OnStateUpdate(*this);
    }
    if (entry != entries) {
      // A state entered by a call began at the clock itself, so no earlier time is left to
      // examine.
      from = clock;
    } else if (leaves) {
      from = departure.time;
      Take(departure);
    } else {
      const bool everyFrame = !states[state].behaviours.empty();
      nextDue = std::min({nextDue, everyFrame ? 0 : departure.time, graphPlayback.NextCueTime()});
      return;
    }
  }
  // Reached when the rounds run out, the object goes inactive or a transition has to wait for the
  // next frame; 0 makes the work resume then.
  nextDue = 0;
}

void Animator::RunBareClip() {
  while (const Cue* due = barePlayback.TakeCue(clock)) {
    const Cue cue = *due;  // a listener may play another clip
    cue.calls ? Send(cue.calls) : onMark.Raise(cue.mark);
  }
  if (barePlayback.IsEmpty()) return;
  const Playback::Entry& playing = barePlayback.Current();
  const bool givesWay = playing.clip && !playing.loop && !states.empty();
  const double end = givesWay ? barePlayback.TimeOf(1) : kNever;
  if (Time::HasReached(clock, end)) return StopClip();
  nextDue = std::min({nextDue, end, barePlayback.NextCueTime()});
}

// Conditions are judged by the present parameters even for an exit still to come; SetFloat prompts
// a new look if one changes meanwhile.
Animator::Departure Animator::NextDeparture(double from) const {
  Departure first;
  if (!takesTransitions) return first;
  const auto holds = [this](const Graph::Condition& condition) {
    const float value = values[condition.parameter];
    // Both comparisons are strict, so a value equal to the threshold satisfies neither.
    return condition.above ? value > condition.threshold : value < condition.threshold;
  };
  const auto consider = [&](const Graph::Transition& transition) {
    if (!std::ranges::all_of(transition.conditions, holds)) return;
    // An exit point already passed counts as `from`: with `from` at 12, an exit at 11.8 gives 12,
    // and one at 12.5 stays 12.5.
    const double time =
        transition.exit ? std::max(from, graphPlayback.TimeOf(*transition.exit)) : from;
    // On a tie the one considered first wins, so those in `any` go before the state's own.
    if (time < first.time) first = {&transition, time};
  };
  if (!graph.states[state].final) {
    for (const Graph::Transition& transition : graph.any) {
      if (transition.to != state || transition.self) consider(transition);
    }
  }
  for (const Graph::Transition& transition : graph.states[state].next) consider(transition);
  return first;
}

void Animator::Take(const Departure& departure) {
  // Triggers are used up before Enter, whose calls may set them again; clearing them afterwards
  // would lose that.
  for (const Graph::Condition& condition : departure.transition->conditions) {
    const bool isTrigger =
        graph.parameters[condition.parameter].kind == Graph::Parameter::Kind::Trigger;
    if (isTrigger) values[condition.parameter] = 0;
  }
  Enter(departure.transition->to, departure.time, departure.transition->fade, 0);
}

// The new state is in place before the old one's leave calls go out, so their receivers already
// see it in StateName. A state left before it was announced gets neither leave calls nor
// OnStateExit.
void Animator::Enter(int next, double time, float fade, float fromShare) {
  const BoundState& left = states[std::exchange(state, next)];
  const bool hadBegun = std::exchange(announced, false);
  graphPlayback.Start(states[state].entry, states[state].cues, time, fade, fromShare);
  ++entries;
  Changed();
  if (hadBegun) {
    Send(left.leaveCalls);
    for (const auto& behaviour : left.behaviours) behaviour->OnStateExit(*this);
  }
  // The leave calls may have deactivated the object. If they entered yet another state, that one
  // is announced already and Announce returns at once.
  if (IsActiveAndEnabled()) Announce();
}

void Animator::Announce() {
  // Set before the callbacks, so that one which leads back here doesn't announce the same entry
  // twice.
  if (std::exchange(announced, true)) return;
  for (const auto& behaviour : states[state].behaviours) behaviour->OnStateEnter(*this);
  onStateEntered.Raise();
}

void Animator::Send(const std::vector<NamedCall>* calls) {
  if (!calls) return;
  onCalling.Raise();
  for (const NamedCall& call : *calls) call.SendTo(gameObject);
}

}  // namespace brumax
