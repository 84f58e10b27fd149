// Vectors, colours, rectangles and the few formulas everything shares. Angles are in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

namespace brumax {

// Vectors start at zero and a quaternion as no rotation (the build sets GLM_FORCE_CTOR_INIT).
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255,
            alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

struct Rect {
  Vec2 min, max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool Overlaps(const Rect& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
};

// A placement in the plane: where the x and y axes and the origin end up.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin;

  static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});
  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 operator*(Vec2 point) const { return origin + Vector(point); }
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.x), Vector(inner.y), *this * inner.origin};
  }
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  // A flattened placement has no inverse; everything then maps to zero.
  Affine Inverse() const;
  Rect Bounds(const Rect& local) const;
};

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// Does not clamp t.
template <typename T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// One step of at most `step`; a negative step moves away from the target.
float MoveTowards(float from, float to, float step);
Vec2 MoveTowards(Vec2 from, Vec2 to, float step);

// Positive if `b` turns counter-clockwise from `a`.
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Zero for a vector too short to have a direction.
template <typename Vector>
Vector Normalized(const Vector& v) {
  const float length = glm::length(v);
  return length > 0.00001f ? v / length : Vector(0);
}

// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
inline Quat AboutZ(float degrees) { return FromEuler({0, 0, degrees}); }
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace brumax
