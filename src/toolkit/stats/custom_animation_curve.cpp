/*
 * Evaluates a stat from its curve, and converts between that curve and the settings behind it.
 * Evaluation reads only the stored curve, so changed settings count for nothing until
 * `UpdateCurve` has run, as `StatSO::Edit` makes sure.
 */
#include "toolkit/stats/custom_animation_curve.h"

#include <cmath>

namespace brumax::Tamsel::StatManagement {

int CustomAnimationCurve::GetCurrentValueInt(float level) const {
  return int(std::lrint(GetCurrentValueFloat(level)));
}

// For level 4 it adds the values at 1, 2 and 3; for level 1 or less it gives 0. Each value is
// rounded before it is added.
int CustomAnimationCurve::GetTotalValue(int level) const {
  int total = 0;
  for (int below = 1; below < level; ++below) total += GetCurrentValueInt(float(below));
  return total;
}

void CustomAnimationCurve::UpdateCurve() {
  switch (curveType) {
    case CurveType::Custom:
      break;
    case CurveType::Linear:
      animationCurve = Curve::Linear(minLevel, minValue, maxLevel, maxValue);
      break;
    case CurveType::EaseInOut:
      animationCurve = Curve({{minLevel, minValue}, {maxLevel, maxValue}});
      break;
    case CurveType::CustomKeys:
      UpdateCurveFromCustomKeys();
      break;
  }
}

void CustomAnimationCurve::UpdateCurveFromCustomKeys() {
  Curve sorted;
  for (const CustomCurveKey& key : customCurveKeys.keys) sorted.AddKey({key.time, key.value});
  std::vector<Keyframe> keys = sorted.Keys();
  // The slope of the straight line from key i - 1 to key i. It needs i to be at least 1, and the
  // two times to differ.
  const auto slopeTo = [&keys](size_t i) {
    return (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
  };
  // An inner key gets the mean of the slopes on its two sides: (0, 0), (1, 2), (3, 4) have slopes
  // 2 and 1, so the middle key gets 1.5. The end keys lack a neighbour and are skipped. Writing `i
  // + 1 < size` avoids the unsigned wrap of `size - 1` when there are no keys.
  for (size_t i = 1; i + 1 < keys.size(); ++i) {
    keys[i].inTangent = keys[i].outTangent = (slopeTo(i) + slopeTo(i + 1)) / 2;
  }
  animationCurve = Curve(std::move(keys));
}

void CustomAnimationCurve::UpdateCustomKeys() {
  customCurveKeys.keys.clear();
  for (const Keyframe& key : animationCurve.Keys()) {
    customCurveKeys.keys.push_back({key.time, key.value});
  }
}

void CustomAnimationCurve::UpdateCurveValues() {
  const auto& keys = animationCurve.Keys();
  // `front` and `back` need at least one key.
  if (curveType == CurveType::Custom || keys.empty()) return;
  minLevel = std::rint(keys.front().time);
  minValue = std::rint(keys.front().value);
  maxLevel = std::rint(keys.back().time);
  maxValue = std::rint(keys.back().value);
}

void StatSO::Edit(CustomAnimationCurve edited) {
  statCurve = std::move(edited);
  statCurve.UpdateCurve();
}

}  // namespace brumax::Tamsel::StatManagement
