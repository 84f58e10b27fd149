// The 32 curves that shape a tween's progress, and their slopes.
#pragma once

namespace brumax::Tamsel::Zestor {

// Every curve once, in the order of `Ease`.
// clang-format off
#define ZESTOR_CURVES(X)                           \
  X(EaseInQuad) X(EaseOutQuad) X(EaseInOutQuad)    \
  X(EaseInCubic) X(EaseOutCubic) X(EaseInOutCubic) \
  X(EaseInQuart) X(EaseOutQuart) X(EaseInOutQuart) \
  X(EaseInQuint) X(EaseOutQuint) X(EaseInOutQuint) \
  X(EaseInSine) X(EaseOutSine) X(EaseInOutSine)    \
  X(EaseInExpo) X(EaseOutExpo) X(EaseInOutExpo)    \
  X(EaseInCirc) X(EaseOutCirc) X(EaseInOutCirc)    \
  X(Linear) X(Spring)                              \
  X(EaseInBounce) X(EaseOutBounce) X(EaseInOutBounce) \
  X(EaseInBack) X(EaseOutBack) X(EaseInOutBack)    \
  X(EaseInElastic) X(EaseOutElastic) X(EaseInOutElastic)
// clang-format on

enum class Ease {
#define X(name) name,
  ZESTOR_CURVES(X)
#undef X
};

enum class AnimationCurveType { Linear, EaseInOut, Constant };

class EasingFunction {
 public:
  using Function = float (*)(float start, float end, float value);

  // These give null for a value that is no `Ease`.
  static Function GetEasingFunction(Ease easingFunction);
  static Function GetEasingFunctionDerivative(Ease easingFunction);

  // Each curve by name, and its slope with a D added: `EaseInQuad`, `EaseInQuadD`. Only `Linear`
  // and `Spring` clamp `value`, and none clamps its result. The Expo curves miss their flat ends by
  // a thousandth. The InOut slopes, except Sine's, are per unit of 2 * value.
#define X(name)                                           \
  static float name(float start, float end, float value); \
  static float name##D(float start, float end, float value);
  ZESTOR_CURVES(X)
#undef X
};

}  // namespace brumax::Tamsel::Zestor

namespace brumax {
using namespace Tamsel::Zestor;
}
