// Plays the clips of assets/rigs/clips/NAME.json on its object and those below it, widgets
// included, and sends their marks as calls to the components on its own object. It touches only the
// properties that some clip changes, and only while a clip plays or an `Animator` drives it.
#pragma once

#include "engine/anim/animator.h"

namespace brumax {

struct ObjectClips : ClipSet {
  // Throws if the file is missing or bad.
  static const ObjectClips& Get(std::string_view name);
  explicit ObjectClips(const DataNode& file);

  // For each target: its path below the player's object, and which channels the clips change.
  std::vector<std::string> paths;
  std::vector<std::array<bool, Channels::kCount>> changed;
};

class ClipPlayer : public Component, public Animated {
 public:
  explicit ClipPlayer(std::string_view fileName) : ClipPlayer(ObjectClips::Get(fileName)) {}
  explicit ClipPlayer(const ObjectClips& clips);

  // The file's first, unless set.
  std::string defaultClip;
  bool playOnEnable = false;
  bool unscaledTime = false;
  // A clip that doesn't loop has played to its end.
  Event<> onFinished;

  // From its start, in place of whatever plays. An unknown name is logged as an error.
  void Play(std::string_view clip = {});
  // Leaves things as they are.
  void Stop() { playback.Clear(); }
  bool IsPlaying(std::string_view clip = {}) const;

  const ClipSet& Clips() const override { return clips; }
  void Follow(Animator& driver) override { animator = driver; }

  void OnBuilt() override;
  void OnEnable() override;
  void OnAnimate() override;
  void OnLateFrame() override;
  void OnDisable() override { Stop(); }

 private:
  // An object, and how it was built.
  struct Target {
    Ref<GameObject> object;
    Vec2 position;
    Quat rotation;
    Vec3 scale;
  };

  Transform* FindTarget(std::string_view path) const;
  void Show();
  void Apply(size_t index);

  const ObjectClips& clips;
  Ref<Animator> animator;
  std::vector<Target> targets;
  Playback playback;
  std::vector<Cue> cues;
  Pose pose;
  double clock = 0;
};

}  // namespace brumax
