// The one kind of shape that physics works with; every collider and query is made of these.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace brumax {

enum class CapsuleDirection { Vertical, Horizontal };

// Everything within `radius` of the hull of `points`: one point is a circle, two are a capsule.
struct Convex {
  struct Impact {
    float distance;
    Vec2 point, normal;
  };

  // Each is centred on the origin of `place`, and takes its scale and mirroring.
  static Convex Box(const Affine& place, Vec2 size);
  static Convex Circle(const Affine& place, float radius);
  static Convex Capsule(const Affine& place, Vec2 size, CapsuleDirection direction);
  // The outline may be concave and may run either way round, but must not cross itself.
  static void Triangulate(const Affine& place, std::span<const Vec2> outline,
                          std::vector<Convex>& triangles);

  // `place` must not scale.
  Convex Moved(const Affine& place) const;
  Rect Bounds() const;
  bool Touches(const Convex& other) const;
  // Slides along the unit vector `direction`. Shapes that already touch meet at distance 0.
  std::optional<Impact> Sweep(Vec2 direction, float reach, const Convex& obstacle) const;

  // Counter-clockwise.
  std::array<Vec2, 4> points;
  int count = 0;
  float radius = 0;
};

}  // namespace brumax
