/*
 * Builds a textured ribbon along a path of points. The path's whole length is measured first,
 * because width and colour blend by the share of it travelled; each span is then cut at tile
 * borders into quads, and all of them go to the painter in one call. A sprite shape first samples
 * its spline into such a path. The working vectors are static and reused, so two ribbons can't be
 * built at once.
 */
#include "engine/render/line_renderer.h"

namespace brumax {
namespace {

constexpr int kStepsPerSpan = 8;
// How far a sharp corner may reach out, in half widths.
constexpr float kLongestMitre = 2;

// A quarter turn anticlockwise: heading (1, 0) gives (0, 1).
Vec2 LeftOf(Vec2 from, Vec2 to) {
  const Vec2 along = Normalized(to - from);
  return {-along.y, along.x};
}

// From a point of the path to the ribbon's left edge, for a half width of 1.
Vec2 EdgeAt(std::span<const Vec3> path, size_t i) {
  const Vec2 before = i > 0 ? LeftOf(path[i - 1], path[i]) : Vec2();
  const Vec2 after = i + 1 < path.size() ? LeftOf(path[i], path[i + 1]) : Vec2();
  const Vec2 between = Normalized(before + after);
  // Lengthens the edge at a corner to keep the ribbon's width: a right angle gives 1 / 0.71 =
  // 1.41, and turns beyond 120 degrees stop at 2. At an end of the path one product is zero and
  // the other is 1.
  return between /
         std::max({glm::dot(between, before), glm::dot(between, after), 1 / kLongestMitre});
}

float Distance(Vec2 from, Vec2 to) { return glm::distance(from, to); }

}  // namespace

Rect RibbonRenderer::BoundsAround(std::span<const Vec3> path) const {
  if (path.empty()) return {};
  Rect bounds{path[0], path[0]};
  for (const Vec2 point : path) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  // A full width is two half widths, just as far as the longest mitre reaches.
  const float margin = std::max(startWidth, endWidth) * widthMultiplier;
  return Placement().Bounds({bounds.min - margin, bounds.max + margin});
}

void RibbonRenderer::DrawAlong(Painter& painter, std::span<const Vec3> path) const {
  float length = 0;
  for (size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
  // Stops single points and coincident ones before anything is divided by the length.
  if (!(length > 0)) return;

  static std::vector<Vertex> vertices;
  static std::vector<int> indices;
  vertices.clear();
  indices.clear();
  // Without a tile length, one tile spans the whole ribbon and the material's offset is ignored.
  const float tile = tileLength > 0 ? tileLength : length;
  const float shift = tileLength > 0 ? material.mainTextureOffset.x : 0;
  float travelled = 0;
  for (size_t i = 1; i < path.size(); ++i) {
    const float span = Distance(path[i - 1], path[i]);
    // Places along the ribbon, counted in tiles.
    const float from = travelled / tile + shift, to = (travelled + span) / tile + shift;
    const auto addRung = [&](float place, float tileStart) {
      const float t = (place - from) / (to - from), overall = (travelled + span * t) / length;
      const Vec2 middle = Lerp(path[i - 1], path[i], t);
      const Vec2 edge = Lerp(EdgeAt(path, i - 1), EdgeAt(path, i), t) *
                        (Lerp(startWidth, endWidth, overall) * widthMultiplier / 2);
      const Color color = Lerp(startColor, endColor, overall);
      vertices.push_back({middle - edge, {place - tileStart, 0}, color});
      vertices.push_back({middle + edge, {place - tileStart, 1}, color});
    };
    // A sprite in an atlas can't wrap, so each tile gets quads of its own.
    for (int index = int(std::floor(from)); float(index) < to && from < to; ++index) {
      // A span from 0.5 to 2.25 tiles gives quads over 0.5 to 1, 1 to 2 and 2 to 2.25. A span of
      // no length gives none, so `addRung` never divides by zero.
      const auto tileStart = float(index);
      // Written before their vertices: 0 and 1 are the near rung, 2 and 3 the far one.
      for (const int corner : {0, 2, 3, 0, 3, 1}) indices.push_back(int(vertices.size()) + corner);
      addRung(std::max(from, tileStart), tileStart);
      addRung(std::min(to, tileStart + 1), tileStart);
    }
    travelled += span;
  }
  painter.DrawTriangles(MainTexture(), vertices, indices, Placement(), MaterialPaint());
}

void SpriteShape::Draw(Painter& painter) {
  if (spline.empty()) return;
  static std::vector<Vec3> curve;
  curve.assign(1, spline.front());
  const int last = int(spline.size()) - 1;
  // Repeats the end points where the curve needs neighbours beyond them.
  const auto point = [&](int i) { return spline[std::clamp(i, 0, last)]; };
  for (int i = 0; i < last; ++i) {
    // Catmull-Rom.
    const Vec3 a = point(i - 1), b = point(i), c = point(i + 1), d = point(i + 2);
    // Starts at 1, as step 8 of the span before has already landed on this one's first point: 3
    // points give 1 + 2 * 8 = 17.
    for (int step = 1; step <= kStepsPerSpan; ++step) {
      const float t = float(step) / kStepsPerSpan;
      const Vec3 cubic = 3.f * (b - c) + d - a, square = 2.f * a - 5.f * b + 4.f * c - d;
      curve.push_back(b + (c - a + (square + cubic * t) * t) * (t / 2));
    }
  }
  DrawAlong(painter, curve);
}

}  // namespace brumax
