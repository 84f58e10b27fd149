// A cutscene: tracks that show clips on animators, switch objects and make calls, each at its
// time. Everything on it happens exactly once and in order, however long the frame.
#pragma once

#include <deque>

#include "engine/anim/animator.h"

namespace brumax {

struct TimelineTrack {
  enum class Kind { Animation, Activation, Signal };
  struct Item {
    // A clip's name or a call, by the kind of track.
    std::string asset;
    float start = 0;
    // With 0 an animation lasts as long as its clip, and an object stays active.
    float duration = 0;
  };

  TimelineTrack& Add(std::string asset, float start, float duration = 0);

  Kind kind;
  std::string name;
  std::vector<Item> items;
  // One of these, by the kind of track. It may be bound until `Play`; an unbound track does
  // nothing.
  Ref<Animator> animator;
  Ref<GameObject> object;
};

class Timeline : public Component {
 public:
  Timeline();

  std::deque<TimelineTrack> tracks;
  // It lasts at least this long, and until its last item is over.
  float minimumLength = 0;
  bool playOnEnable = false;
  bool unscaledTime = false;
  Event<> onStopped;

  TimelineTrack& AddAnimationTrack(std::string name, Animator* animator = nullptr);
  // The object is inactive from `Play` until its first item, and after each that has a duration.
  TimelineTrack& AddActivationTrack(GameObject& object, float start, float duration = 0);
  TimelineTrack& AddSignalTrack(std::string name, GameObject* receiver = nullptr);
  // The first of that name, or null.
  TimelineTrack* FindTrack(std::string_view name);

  // From the start.
  void Play();
  // Ends the items that are running; those yet to come never happen.
  void Stop();
  bool IsPlaying() const { return playing; }
  float Length() const;

  void OnBuilt() override;
  void OnEnable() override;
  void OnAnimate() override;
  void OnDisable() override;

 private:
  struct Moment {
    float time;
    bool begins;
    size_t track, item;
  };

  TimelineTrack& AddTrack(TimelineTrack::Kind kind, std::string name);
  void Perform(const Moment& moment);

  std::vector<Moment> schedule;
  size_t next = 0;
  double elapsed = 0;
  float length = 0;
  bool playing = false;
};

}  // namespace brumax
