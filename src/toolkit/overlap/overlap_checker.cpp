#include "toolkit/overlap/overlap_checker.h"

namespace brumax {

bool OverlapChecker::DetectOverlap() {
  const bool hit = TargetInRange();
  if (hit) OnDetect.Raise(hitCount, colliders);
  return hit;
}

bool OverlapChecker::TargetInRange() {
  pos = transform.Position() + transform.Rotation() * Vec3(localOffset * facingVector, 0);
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

bool CircleOverlap::HasDetected() {
  hitCount = Physics::OverlapCircle(pos, size, layerMask, colliders);
  return hitCount > 0;
}

bool CapsuleOverlap::HasDetected() {
  hitCount = Physics::OverlapCapsule(pos, size, direction, angle, layerMask, colliders);
  return hitCount > 0;
}

}  // namespace brumax
