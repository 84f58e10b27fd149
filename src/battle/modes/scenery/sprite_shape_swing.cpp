/*
 * Moves one spline point round an ellipse, and sets an instance of the optional prefab to follow
 * it.
 */
#include "battle/modes/scenery/sprite_shape_swing.h"

namespace brumax {

void SpriteShapeSwing::OnFirstFrame() {
  splineshape = gameObject.GetComponent<SpriteShape>();
  // Read once, before the point is first moved, so that the ellipse keeps its centre.
  pointPosition = splineshape->spline.at(index);
  if (!m_Prefab) return;
  go = m_Prefab.Instantiate();
  go->transform.SetParent(&transform);
}

void SpriteShapeSwing::OnFrame() {
  const double angle = speed * Time::Now();
  const Vec3 point(Radius.x * std::cos(angle) + pointPosition.x,
                   Radius.y * std::sin(angle) + pointPosition.y, 0);
  splineshape->spline.at(index) = point;
  if (go) go->transform.SetPosition(transform.Position() + point + offset);
}

}  // namespace brumax
