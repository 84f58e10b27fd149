/*
 * Builds boxes, circles, capsules and triangles as a few points with a radius, and finds out
 * whether two of them touch and how far one can slide before it meets another. Touches and Sweep
 * both rest on Gap, which asks Box2D for the distance between two shapes. Gap applies no
 * transforms, so both shapes must be placed in the same space beforehand.
 */
#include "engine/physics/convex.h"

#include <box2d/b2_distance.h>

#include <utility>

namespace brumax {
namespace {

// Box2D keeps polygons apart by a skin. Boxes are made that much smaller, so that with it they have
// the size asked for and feet stand on the ground instead of above it.
constexpr float kSkin = b2_polygonRadius;
constexpr float kThinnest = b2_linearSlop;
// Above zero because Sweep closes in on an obstacle step by step and may stop a hair short of it.
constexpr float kTouching = 0.0005f;
constexpr int kMaxSweepSteps = 20;

Vec2 Scale(const Affine& place) { return {glm::length(place.x), glm::length(place.y)}; }

// The unit x axis of `place`, even if that is flattened.
Vec2 Across(const Affine& place) {
  const Vec2 across = Normalized(place.x);
  return across == Vec2() ? Vec2(1, 0) : across;
}

b2DistanceOutput Gap(const Convex& a, const Convex& b) {
  b2DistanceInput input;
  std::array<b2Vec2, 4> pointsA, pointsB;
  for (int i = 0; i < a.count; ++i) pointsA[i].Set(a.points[i].x, a.points[i].y);
  for (int i = 0; i < b.count; ++i) pointsB[i].Set(b.points[i].x, b.points[i].y);
  input.proxyA.Set(pointsA.data(), a.count, a.radius);
  input.proxyB.Set(pointsB.data(), b.count, b.radius);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.useRadii = true;
  // b2Distance starts from what the cache holds, so it has to be empty.
  b2SimplexCache cache{};
  b2DistanceOutput gap;
  b2Distance(&gap, &cache, &input);
  return gap;
}

// Whether the corner `at` of a counter-clockwise outline can be cut off.
bool IsEar(const std::vector<Vec2>& outline, size_t at) {
  // A straight corner passes as well, so that Triangulate can drop it.
  const size_t count = outline.size();
  const Vec2 a = outline[(at + count - 1) % count], b = outline[at], c = outline[(at + 1) % count];
  return Cross(b - a, c - b) >= 0 && std::ranges::none_of(outline, [&](Vec2 p) {
           return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 &&
                  Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
         });
}

}  // namespace

Convex Convex::Box(const Affine& place, Vec2 size) {
  // An unscaled box of size (1, 1) gets a half size of 0.49, and the skin of 0.01 brings it back
  // to 0.5. One scaled flat keeps kThinnest and so still has an area.
  const Vec2 half = glm::max(glm::abs(size) * Scale(place) / 2.f - kSkin, kThinnest);
  const Vec2 across = Across(place), at = place.origin;
  const Vec2 x = across * half.x, y = Vec2(-across.y, across.x) * half.y;
  return {{at - x - y, at + x - y, at + x + y, at - x + y}, 4, kSkin};
}

Convex Convex::Circle(const Affine& place, float radius) {
  const Vec2 scale = Scale(place);
  return {{place.origin}, 1, std::abs(radius) * std::max(scale.x, scale.y)};
}

Convex Convex::Capsule(const Affine& place, Vec2 size, CapsuleDirection direction) {
  Vec2 half = glm::abs(size) * Scale(place) / 2.f, axis = Across(place);
  if (direction == CapsuleDirection::Vertical) {
    // From here on `half.x` runs along the axis. A vertical capsule of size (1, 2) gets {1, 0.5}:
    // ends 0.5 above and below the centre, and a radius of 0.5.
    half = {half.y, half.x};
    axis = {-axis.y, axis.x};
  }
  if (half.x - half.y < kThinnest) return {{place.origin}, 1, half.y};
  const Vec2 end = axis * (half.x - half.y);
  return {{place.origin - end, place.origin + end}, 2, half.y};
}

void Convex::Triangulate(const Affine& place, std::span<const Vec2> outline,
                         std::vector<Convex>& triangles) {
  std::vector<Vec2> left;
  for (Vec2 point : outline) left.push_back(place * point);
  // Twice the signed area. It is negative for a clockwise outline, which a mirroring `place` can
  // also produce.
  float area = 0;
  for (size_t i = 0; i < left.size(); ++i) area += Cross(left[i], left[(i + 1) % left.size()]);
  if (area < 0) std::ranges::reverse(left);

  // Cuts off corners until two are left or none can be cut. (0, 0), (4, 0), (4, 4), (2, 1) loses
  // (0, 0) first, as the triangle (2, 1), (0, 0), (4, 0), and the other three make the second.
  for (size_t at = 0; left.size() >= 3 && at < left.size();) {
    if (!IsEar(left, at)) {
      ++at;
      continue;
    }
    const size_t count = left.size();
    const Vec2 a = left[(at + count - 1) % count], b = left[at], c = left[(at + 1) % count];
    if (Cross(b - a, c - b) > kThinnest * kThinnest) triangles.push_back({{a, b, c}, 3, kSkin});
    // A cut changes the corners next to it, so the search starts over from 0.
    left.erase(left.begin() + std::exchange(at, 0));
  }
}

Convex Convex::Moved(const Affine& place) const {
  Convex moved = *this;
  for (int i = 0; i < count; ++i) moved.points[i] = place * points[i];
  return moved;
}

Rect Convex::Bounds() const {
  Rect hull{points[0], points[0]};
  for (int i = 1; i < count; ++i) {
    hull = {glm::min(hull.min, points[i]), glm::max(hull.max, points[i])};
  }
  return {hull.min - radius, hull.max + radius};
}

bool Convex::Touches(const Convex& other) const { return Gap(*this, other).distance < kTouching; }

// A point going right from (0, 0) towards a circle of radius 1 at (5, 0) finds a gap of 4, moves 4
// and touches on the next step.
std::optional<Convex::Impact> Convex::Sweep(Vec2 direction, float reach,
                                            const Convex& obstacle) const {
  Impact impact{0, {}, -direction};
  // Each step goes as far as the line that separates the two, so it never overshoots.
  for (int step = 0; step < kMaxSweepSteps && impact.distance <= reach; ++step) {
    const b2DistanceOutput gap = Gap(Moved({.origin = direction * impact.distance}), obstacle);
    impact.point = {gap.pointB.x, gap.pointB.y};
    // The normal stays that of the step before, as a gap this small gives no usable direction.
    // Shapes that touch from the start keep `-direction`.
    if (gap.distance < kTouching) return impact;
    impact.normal = (Vec2(gap.pointA.x, gap.pointA.y) - impact.point) / gap.distance;
    const float closing = -glm::dot(direction, impact.normal);
    // The gap isn't closing, so they can't meet further on either.
    if (closing <= 0) break;
    impact.distance += gap.distance / closing;
  }
  return std::nullopt;
}

}  // namespace brumax
