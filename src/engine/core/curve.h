// A keyframed curve: cubic Hermite between keys, level beyond the first and the last.
#pragma once

#include <vector>

namespace brumax {

struct Keyframe {
  float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

class Curve {
 public:
  Curve() = default;
  Curve(std::vector<Keyframe> keyframes);
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);

  // 0 for a curve without keys.
  float Evaluate(float time) const;
  // False, and nothing changes, if there is a key at that time already.
  bool AddKey(Keyframe key);
  const std::vector<Keyframe>& Keys() const { return keys; }

 private:
  std::vector<Keyframe> keys;
};

}  // namespace brumax
