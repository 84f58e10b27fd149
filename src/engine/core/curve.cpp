/*
 * Keeps keys sorted by time, with no two at the same time, so that evaluation can find its segment
 * by binary search.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace brumax {

Curve::Curve(std::vector<Keyframe> keyframes) {
  for (const Keyframe& key : keyframes) AddKey(key);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  // With equal times the slope would divide by zero; `AddKey` then drops the second key, leaving a
  // level curve at `startValue`.
  const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
  return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

bool Curve::AddKey(Keyframe key) {
  const auto place = std::ranges::lower_bound(keys, key.time, {}, &Keyframe::time);
  if (place != keys.end() && place->time == key.time) return false;
  keys.insert(place, key);
  return true;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // The first key strictly later than `time`, so a time exactly on a key starts a segment with t =
  // 0.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Keyframe &a = next[-1], &b = *next;
  // Halfway along `Linear(0, 0, 2, 4)` span is 2 and t and u are 0.5; the two halves give 0.5 and
  // 1.5, which add up to 2.
  const float span = b.time - a.time, t = (time - a.time) / span, u = 1 - t;
  return u * u * ((1 + 2 * t) * a.value + t * span * a.outTangent) +
         t * t * ((3 - 2 * t) * b.value - u * span * b.inTangent);
}

}  // namespace brumax
