// Keyed motion, for the bones of a rig or for plain objects. docs/rigs.md describes the files.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace brumax {

// How one bone or object differs from the way it was drawn: pixels with y down, degrees clockwise.
struct Channels {
  enum Channel { kX, kY, kAngle, kScaleX, kScaleY, kAlpha, kIk, kOn, kCount };

  float& operator[](int channel) { return values[channel]; }
  float operator[](int channel) const { return values[channel]; }
  // Leaves `kOn` alone: a switch changes at its key.
  void MoveTo(const Channels& other, float share);

  std::array<float, kCount> values{0, 0, 0, 1, 1, 1, 0, 1};
};

// One entry for each of a `ClipSet`'s targets.
using Pose = std::vector<Channels>;

struct Clip {
  enum class Arrival { Smooth, Linear, In, Out, Snap, Back, Bounce, Hold };

  struct Key {
    float time;
    Arrival arrival;
    Pose pose;
  };
  struct Mark {
    std::string name;
    float time;
  };
  struct Wave {
    int target, channel;
    float amplitude, cycles, phase, from, to;
  };
  struct Step {
    int target;
    float phase, stance, stride, lift, roll;
  };

  // `time` may run past the end. `lags` holds how late each target plays its keys.
  void Sample(double time, bool looping, const std::vector<float>& lags, Pose& pose) const;
  // When the mark first comes; negative if it never does.
  float MarkTime(std::string_view mark) const;

  std::string name;
  float length = 1;
  bool loop = false;
  // The ground speed, in units a second, at which the feet don't slide.
  float speed = 0;
  std::vector<Key> keys;
  // In order of time.
  std::vector<Mark> marks;
  std::vector<Wave> waves;
  std::vector<Step> steps;
};

class DataNode;

// The clips of one file, and the bones or objects that they move.
struct ClipSet {
  // Returns its index. Add them all before `ReadClips`.
  int AddTarget(std::string name, float lag = 0, const Channels& drawn = {});
  void ReadClips(const DataNode& file);
  // These give -1 and null for an unknown name.
  int TargetIndex(std::string_view name) const;
  const Clip* Find(std::string_view name) const;

  std::vector<std::string> targets;
  std::vector<float> lags;
  // What lies under every key, and is shown while nothing plays.
  Pose base;
  std::vector<Clip> clips;
};

}  // namespace brumax
