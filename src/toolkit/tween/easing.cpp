/*
 * Computes easing curves and their slopes from small shape types, which `Out` and `InOut` mirror
 * and join into further ones. `ZESTOR_CURVES` is expanded twice: first into the public functions,
 * which stretch a shape between `start` and `end`, then into the table where `Find` looks them up
 * by `Ease` value.
 */
#include "toolkit/tween/easing.h"

#include <iterator>

#include "engine/core/math.h"

namespace brumax::Tamsel::Zestor {
namespace shapes {
namespace {

// A shape is a curve from 0 to 1, as `At` and `Slope`. Each family is written once, as its In form.

template <int kExponent>
struct Power {
  // Multiplies its way down to `Power<0>`: for exponent 3 and v = 0.5, that is 0.5 * 0.5 * 0.5 =
  // 0.125.
  static float At(float v) { return v * Power<kExponent - 1>::At(v); }
  static float Slope(float v) { return kExponent * Power<kExponent - 1>::At(v); }
};
// Ends the recursion. It needs no `Slope`, because the slope of a power asks only for `At` of the
// one below.
template <>
struct Power<0> {
  static float At(float) { return 1; }
};

struct Sine {
  static float At(float v) { return 1 - std::cos(v * kPi / 2); }
  static float Slope(float v) { return kPi / 2 * std::sin(v * kPi / 2); }
};

struct Expo {
  static constexpr float kGrowth = 6.931472f;  // 10 ln 2
  // Starts at 2^-10, about 0.001, rather than exactly 0, and reaches 1 at v = 1.
  static float At(float v) { return std::exp2(10 * (v - 1)); }
  static float Slope(float v) { return kGrowth * At(v); }
};

struct Circ {
  // `v` must not go beyond 1, where the root would be of a negative number.
  static float At(float v) { return 1 - std::sqrt(1 - v * v); }
  static float Slope(float v) { return v / std::sqrt(1 - v * v); }
};

// Backs away below 0 before it rises: with an overshoot of 1.70158 it sinks to about -0.1 near v =
// 0.42, and crosses 0 again near 0.63.
template <float kOvershoot>
struct Back {
  static float At(float v) { return v * v * (kOvershoot * (v - 1) + v); }
  static float Slope(float v) { return v * (3 * (kOvershoot + 1) * v - 2 * kOvershoot); }
};

// A sine wave of period 0.3 that swells with `Expo`. `kShift` is a quarter of the period, so at v
// = 1 the phase is -pi/2 and the negated sine is exactly at its crest.
struct Elastic {
  static constexpr float kShift = 0.075f, kTurn = 2 * kPi / 0.3f;
  static float Phase(float v) { return (v - 1 - kShift) * kTurn; }
  // The ends are pinned because the formula alone gives about -0.0005 at 0.
  static float At(float v) { return v == 0 || v == 1 ? v : -Expo::At(v) * std::sin(Phase(v)); }
  static float Slope(float v) {
    // The product rule, applied to the two factors of `At`.
    return -Expo::Slope(v) * std::sin(Phase(v)) - Expo::At(v) * kTurn * std::cos(Phase(v));
  }
};

// The same motion, run backwards from the other end.
template <typename In>
struct Out {
  static float At(float v) { return 1 - In::At(1 - v); }
  // Mirroring negates twice, once for the value and once for the input, so the sign stays.
  static float Slope(float v) { return In::Slope(1 - v); }
};

template <typename In>
struct InOut {
  // The first half plays the In form at double speed and half height, the second half its mirror
  // image. With `Power<2>`, 0.25 gives 0.125 and 0.75 gives 0.875.
  static float At(float v) { return v < 0.5f ? In::At(2 * v) / 2 : 1 - In::At(2 - 2 * v) / 2; }
  static float Slope(float v) { return In::Slope(v < 0.5f ? 2 * v : 2 - 2 * v) / 2; }
};

using EaseInQuad = Power<2>;
using EaseOutQuad = Out<Power<2>>;
using EaseInOutQuad = InOut<Power<2>>;
using EaseInCubic = Power<3>;
using EaseOutCubic = Out<Power<3>>;
using EaseInOutCubic = InOut<Power<3>>;
using EaseInQuart = Power<4>;
using EaseOutQuart = Out<Power<4>>;
using EaseInOutQuart = InOut<Power<4>>;
using EaseInQuint = Power<5>;
using EaseOutQuint = Out<Power<5>>;
using EaseInOutQuint = InOut<Power<5>>;
using EaseInSine = Sine;
using EaseOutSine = Out<Sine>;
using EaseInExpo = Expo;
using EaseOutExpo = Out<Expo>;
using EaseInOutExpo = InOut<Expo>;
using EaseInCirc = Circ;
using EaseOutCirc = Out<Circ>;
using EaseInOutCirc = InOut<Circ>;
using EaseInBack = Back<1.70158f>;
using EaseOutBack = Out<EaseInBack>;
using EaseInOutBack = InOut<Back<2.5949095f>>;
using EaseInElastic = Elastic;
using EaseOutElastic = Out<Elastic>;
using EaseInOutElastic = InOut<Elastic>;

struct EaseInOutSine : InOut<Sine> {
  static float Slope(float v) { return 2 * InOut::Slope(v); }
};

struct Linear {
  static float At(float v) { return Clamp01(v); }
  static float Slope(float) { return 1; }
};

struct Spring {
  static float At(float v) {
    const float u = Clamp01(v);
    // The last factor dies away as u nears 1, so the swing ends and the curve lands on 1.
    const float swing = std::sin(u * kPi * (0.2f + 2.5f * u * u * u)) * std::pow(1 - u, 2.2f);
    return (swing + u) * (1 + 1.2f * (1 - u));
  }
  // Measured between two nearby points instead of derived. At an end the clamp leaves one of them
  // in place, so the division uses their real distance, 0.001 there and 0.002 elsewhere; it is
  // never 0.
  static float Slope(float v) {
    constexpr float kStep = 0.001f;
    const float before = Clamp01(Clamp01(v) - kStep), after = Clamp01(Clamp01(v) + kStep);
    return (At(after) - At(before)) / (after - before);
  }
};

// Four parabolas: the fall, and three ever lower rebounds.
struct EaseOutBounce {
  static constexpr float kSteepness = 7.5625f;
  // The lowest point of the parabola that `v` falls in. Neighbours must meet at height 1: at v = 1
  // / 2.75 the first gives 1, and the second 0.25 + 0.75.
  static Vec2 Vertex(float v) {
    if (v < 1 / 2.75f) return {0, 0};
    if (v < 2 / 2.75f) return {1.5f / 2.75f, 0.75f};
    if (v < 2.5 / 2.75) return {2.25f / 2.75f, 0.9375f};
    return {2.625f / 2.75f, 0.984375f};
  }
  static float At(float v) {
    const Vec2 vertex = Vertex(v);
    return kSteepness * (v - vertex.x) * (v - vertex.x) + vertex.y;
  }
  static float Slope(float v) { return 2 * kSteepness * (v - Vertex(v).x); }
};
using EaseInBounce = Out<EaseOutBounce>;
using EaseInOutBounce = InOut<EaseInBounce>;

}  // namespace
}  // namespace shapes

// Stretching a shape to the range from `start` to `end` multiplies its slope by `end - start`.
#define X(name)                                                        \
  float EasingFunction::name(float start, float end, float value) {    \
    return Lerp(start, end, shapes::name::At(value));                  \
  }                                                                    \
  float EasingFunction::name##D(float start, float end, float value) { \
    return (end - start) * shapes::name::Slope(value);                 \
  }
ZESTOR_CURVES(X)
#undef X

namespace {

struct Entry {
  EasingFunction::Function curve = nullptr, slope = nullptr;
};

Entry Find(Ease ease) {
#define X(name) {EasingFunction::name, EasingFunction::name##D},
  // Indexed by the number of the `Ease` value, so the enum and the list must keep the same order.
  static constexpr Entry kEntries[] = {ZESTOR_CURVES(X)};
#undef X
  // A negative value turns into a huge `size_t`, so one comparison rejects both sides. An unknown
  // value gives two null pointers, which the getters pass on to their callers.
  return size_t(ease) < std::size(kEntries) ? kEntries[size_t(ease)] : Entry{};
}

}  // namespace

EasingFunction::Function EasingFunction::GetEasingFunction(Ease easingFunction) {
  return Find(easingFunction).curve;
}

EasingFunction::Function EasingFunction::GetEasingFunctionDerivative(Ease easingFunction) {
  return Find(easingFunction).slope;
}

}  // namespace brumax::Tamsel::Zestor
