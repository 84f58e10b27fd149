// A stat's value at each level: a curve that is drawn, or generated from a few numbers.
#pragma once

#include <vector>

#include "engine/core/curve.h"

namespace brumax::Tamsel::StatManagement {

enum class CurveType { Custom, Linear, EaseInOut, CustomKeys };

struct CustomCurveKey {
  float time = 0, value = 0;
};

struct CustomCurveKeys {
  std::vector<CustomCurveKey> keys;
};

struct CustomAnimationCurve {
  Curve animationCurve;
  CurveType curveType = CurveType::Custom;
  // The ends of a `Linear` or `EaseInOut` curve.
  float minLevel = 0, minValue = 0, maxLevel = 0, maxValue = 0;
  CustomCurveKeys customCurveKeys;

  float GetCurrentValueFloat(float level) const { return animationCurve.Evaluate(level); }
  // Halves round to the even neighbour.
  int GetCurrentValueInt(float level) const;
  // The sum over the levels from 1 up to, but not including, `level`.
  int GetTotalValue(int level) const;

  // Generates the curve anew, as its type says; a `Custom` one stays as it is.
  void UpdateCurve();
  void UpdateCurveFromCustomKeys();
  // These go the other way, from the curve to the settings.
  void UpdateCustomKeys();
  void UpdateCurveValues();
};

// A stat as a data asset.
class StatSO {
 public:
  const CustomAnimationCurve& StatCurve() const { return statCurve; }
  int GetCurrentValue(int level) const { return statCurve.GetCurrentValueInt(float(level)); }
  // Takes new settings, and generates the curve from them.
  void Edit(CustomAnimationCurve edited);

 private:
  CustomAnimationCurve statCurve;
};

}  // namespace brumax::Tamsel::StatManagement

namespace brumax {
using namespace Tamsel::StatManagement;
}
