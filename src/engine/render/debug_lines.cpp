/*
 * Collects coloured segments in world coordinates during a frame and paints each as a thin
 * rectangle. Boxes and capsules are broken into closed loops of such segments. Drawing first
 * raises an event, so that what its listeners add still joins the same list. While hidden, nothing
 * is stored or painted.
 */
#include "engine/render/debug_lines.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/render/painter.h"

namespace brumax {
namespace {

constexpr float kHalfWidth = 0.02f;
constexpr int kCapsuleCorners = 32;

struct Segment {
  Vec2 from, to;
  Color color;
};

bool areShown = false;

std::vector<Segment>& SegmentsOfThisFrame() {
  static std::vector<Segment> segments;
  static uint64_t frame = 0;
  // The frame's first call, to add or to draw, drops the segments of earlier frames.
  if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount()) segments.clear();
  return segments;
}

void Outline(std::span<const Vec2> corners, Color color, const Affine& placement) {
  for (size_t i = 0; i < corners.size(); ++i) {
    DebugLines::Line(placement * corners[i], placement * corners[(i + 1) % corners.size()], color);
  }
}

}  // namespace

void DebugLines::SetShown(bool shown) { areShown = shown; }

Event<>& DebugLines::OnDraw() {
  static Event<> event;
  return event;
}

void DebugLines::Line(Vec2 from, Vec2 to, Color color) {
  if (areShown) SegmentsOfThisFrame().push_back({from, to, color});
}

void DebugLines::Box(const Rect& area, Color color, const Affine& placement) {
  const Vec2 corners[] = {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
  Outline(corners, color, placement);
}

void DebugLines::Capsule(const Rect& area, Color color, const Affine& placement) {
  const Vec2 half = area.Size() / 2.f;
  const float radius = std::min(half.x, half.y);
  Vec2 corners[kCapsuleCorners];
  for (int i = 0; i < kCapsuleCorners; ++i) {
    // The half step keeps every angle off the axes, where `sign` could give 0 and pull the corner
    // inwards.
    const float angle = (float(i) + 0.5f) * 2 * kPi / kCapsuleCorners;
    const Vec2 way(std::cos(angle), std::sin(angle));
    // A 4 by 2 area has radius 1, so its arcs move 1 outwards in x and 0 in y.
    corners[i] = area.Center() + glm::sign(way) * (half - radius) + way * radius;
  }
  Outline(corners, color, placement);
}

void DebugLines::Draw(Painter& painter) {
  if (!areShown) return;
  OnDraw().Raise();
  for (const auto& [from, to, color] : SegmentsOfThisFrame()) {
    // The rectangle's x runs from end to end and its y from -1 to 1, so a line is 0.04 units
    // thick.
    const Vec2 along = to - from, across = Normalized(Vec2(-along.y, along.x)) * kHalfWidth;
    painter.DrawRect(nullptr, {{0, -1}, {1, 1}}, {along, across, from}, {color});
  }
}

}  // namespace brumax
