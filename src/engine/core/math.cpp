/*
 * Holds the longer formulas for plane placements, limited steps and rotations. FromEuler and
 * ToEuler share one turn order and must change together.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>

namespace brumax {

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {Vec2(c, s) * scale.x, Vec2(-s, c) * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (determinant == 0) return {{}, {}, {}};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {}};
  // Needs the inverted axes already in place, since Vector applies them to the old origin.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& local) const {
  const Vec2 size = local.Size();
  // Absolute values add up each axis's reach: a 2 by 4 rectangle turned by 90 degrees gives (0, 2)
  // + (4, 0), so 4 by 2.
  return Rect::Around(*this * local.Center(), glm::abs(x * size.x) + glm::abs(y * size.y));
}

float MoveTowards(float from, float to, float step) {
  return MoveTowards(Vec2(from, 0), Vec2(to, 0), step).x;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  const float distance = glm::distance(from, to);
  // The zero test matters for a negative step, which would otherwise divide by zero.
  if (distance == 0 || distance <= step) return to;
  return from + (to - from) / distance * step;
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = degrees * kDegToRad;
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
         glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the sine slightly past 1, where asin gives NaN.
  const float sinX = std::clamp(-m[2][1], -1.f, 1.f);
  const bool locked = std::abs(sinX) > 0.999999f;  // y and z then turn about the same axis
  Vec3 degrees =
      Vec3(std::asin(sinX), locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
           locked ? 0.f : std::atan2(m[0][1], m[1][1])) *
      kRadToDeg;
  for (int axis = 0; axis < 3; ++axis) {
    // -90 becomes 270, while a tiny negative from rounding becomes 0 instead of nearly 360.
    degrees[axis] = degrees[axis] < -0.0001f ? degrees[axis] + 360 : std::max(0.f, degrees[axis]);
  }
  return degrees;
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  // A quaternion and its negation are the same rotation, hence the absolute value. For rotations
  // 90 degrees apart and a limit of 30, t comes to 1/3.
  const float alike = std::abs(glm::dot(from, to));
  if (alike > 0.999999f) return to;
  return Slerp(from, to, std::min(1.f, maxDegrees / (2 * std::acos(alike) * kRadToDeg)));
}

}  // namespace brumax
