// One line of clips, each fading in over those before it, and the cues of the latest.
// It keeps no time of its own: everything follows from the clock that it is shown, so it costs
// nothing while nobody asks.
#pragma once

#include <limits>

#include "engine/anim/clip.h"
#include "engine/anim/named_call.h"

namespace brumax {

inline constexpr double kNever = std::numeric_limits<double>::infinity();

// A moment of a clip: one of its marks, or calls to be made.
struct Cue {
  // From 0 to 1.
  float share;
  std::string_view mark;
  const std::vector<NamedCall>* calls = nullptr;
};

std::vector<Cue> MarkCues(const Clip& clip);

class Playback {
 public:
  struct Entry {
    // Without a clip, what lies beneath the playback shows through.
    const Clip* clip = nullptr;
    // Of one pass, on the clock.
    float duration = 1;
    bool loop = false;
  };

  // `cues` are in order, and outlive the entry. Those before `share` are skipped.
  void Start(const Entry& entry, const std::vector<Cue>& cues, double now, float fade = 0,
             float share = 0);
  void Clear();
  bool IsEmpty() const { return layers.empty(); }

  // These describe the latest entry; shares count on past 1.
  const Entry& Current() const { return layers.back(); }
  float ShareAt(double time) const;
  double TimeOf(double share) const;
  bool IsFadingAt(double time) const;

  double NextCueTime() const;
  // The next cue that is due by then, once; or null.
  const Cue* TakeCue(double time);

  // Lays its clips over `pose`.
  void Blend(const ClipSet& set, double time, Pose& pose) const;

 private:
  struct Layer : Entry {
    double origin, entered;
    float fade;

    float WeightAt(double time) const;
  };

  std::vector<Layer> layers;
  const std::vector<Cue>* cues = nullptr;
  size_t nextCue = 0;
  int pass = 0;
};

}  // namespace brumax
