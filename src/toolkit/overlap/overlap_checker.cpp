/*
 * Queries physics for a box, circle or capsule and reports the hits. `DetectOverlap` goes through
 * `TargetInRange`, which fixes `pos` before the shape's `HasDetected` reads it and fills
 * `colliders` and `hitCount`. The debug outlines compute the centre anew, so they follow the
 * object between queries.
 */
#include "toolkit/overlap/overlap_checker.h"

#include "engine/render/debug_lines.h"

namespace brumax {

void OverlapChecker::OnCreate() {
  // The array's size is what limits a query; a negative `maxHit` counts as 0.
  colliders.resize(std::max(maxHit, 0));
  DebugLines::OnDraw().Add(this, [this] {
    if (IsActiveAndEnabled()) DrawDebugShape();
  });
}

Vec2 OverlapChecker::Center() const {
  // Mirrored first, rotated second: facing left, an offset of (2, 1) becomes (-2, 1) and then
  // turns with the object.
  return transform.Position() + transform.Rotation() * Vec3(localOffset * facingVector, 0);
}

bool OverlapChecker::DetectOverlap() {
  const bool hit = TargetInRange();
  // Listeners should read only the first `hitCount` entries.
  if (hit) OnDetect.Raise(hitCount, colliders);
  return hit;
}

bool OverlapChecker::TargetInRange() {
  pos = Center();
  return HasDetected();
}

void OverlapChecker::SetDirection(Direction direction) {
  facingVector = GetFacingVector(direction);
}

Vec2 OverlapChecker::GetFacingVector(Direction direction) {
  if (direction == Direction::Left) return {-1, 1};
  return direction == Direction::Right ? Vec2(1, 1) : Vec2();
}

bool BoxOverlap::HasDetected() {
  hitCount = Physics::OverlapBox(pos, size, transform.EulerAngles().z, layerMask, colliders);
  return hitCount > 0;
}

void BoxOverlap::DrawDebugShape() const {
  DebugLines::Box(Rect::Around({}, size), color, Affine::Of(Center(), transform.EulerAngles().z));
}

bool CircleOverlap::HasDetected() {
  hitCount = Physics::OverlapCircle(pos, size, layerMask, colliders);
  return hitCount > 0;
}

void CircleOverlap::DrawDebugShape() const {
  // A capsule as wide as it is high is a circle; `size` is a radius, hence the doubling.
  DebugLines::Capsule(Rect::Around(Center(), Vec2(2 * size)), color);
}

bool CapsuleOverlap::HasDetected() {
  hitCount = Physics::OverlapCapsule(pos, size, direction, angle, layerMask, colliders);
  return hitCount > 0;
}

void CapsuleOverlap::DrawDebugShape() const {
  DebugLines::Capsule(Rect::Around({}, size), color, Affine::Of(Center(), angle));
}

}  // namespace brumax
