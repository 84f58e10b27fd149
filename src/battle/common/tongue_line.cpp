/*
 * Moves the tip, point 1, in a straight line frame by frame while the root, point 0, stays put.
 */
#include "battle/common/tongue_line.h"

#include "engine/render/line_renderer.h"

namespace brumax {
namespace {

Routine MoveTip(Ref<LineRenderer> line, Vec3 from, Vec3 to, float duration) {
  const double start = Time::Now();
  for (float share = 0; share < 1;) {
    // A duration of zero gives 1 at once, which avoids the division and ends the loop after one
    // frame.
    share = duration > 0 ? Clamp01(float(Time::Now() - start) / duration) : 1;
    line->points.at(1) = glm::mix(from, to, share);
    co_await NextFrame();
  }
}

}  // namespace

Routine FlickTongue(Ref<LineRenderer> line, Vec3 longest, float duration) {
  co_await MoveTip(line, line->points.at(0), longest, duration);
  co_await RetractTongue(line, duration);
}

Routine RetractTongue(Ref<LineRenderer> line, float duration) {
  // Starts from wherever the tip is now, so a half-extended tongue goes back from there.
  return MoveTip(line, line->points.at(1), line->points.at(0), duration);
}

}  // namespace brumax
