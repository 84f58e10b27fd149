/*
 * Casts a ray down from the figure's feet, then draws a flat sprite where it meets the ground. The
 * sprite's width and opacity fall with the height.
 */
#include "battle/modes/scenery/blob_shadow.h"

#include "battle/layers.h"
#include "engine/physics/physics.h"

namespace brumax {
namespace {

constexpr float kReach = 10;
// The ray starts above the feet, which may stand a little inside the ground.
constexpr float kRayLift = 0.5f;
constexpr Color kShade = Color::Hex(0x0c0618, 0.5f);

}  // namespace

Rect BlobShadow::Bounds() const {
  const Vec2 feet = transform.Position2D();
  return {feet - Vec2(kReach), feet + Vec2(kReach, 1)};
}

void BlobShadow::Draw(Painter& painter) {
  const Vec2 feet = transform.Position2D();
  const auto hit =
      Physics::Raycast(feet + Vec2(0, kRayLift), {0, -1}, kReach, LayerMask::Of({layers::kGround}));
  if (!hit) return;
  const Rig& rig = figure->rig;
  // The box centre is in units, so it is taken back into rig space and moved by the pose there.
  // Only the difference is turned into units again.
  const Vec2 middle = rig.toUnits.Inverse() * rig.GetBox("body").Center();
  const Vec2 thrown = rig.toUnits.Vector(figure->Posed().front().move * middle - middle);
  // The lower of the two heights keeps the shadow from rising above feet that stand inside the
  // ground.
  const Vec2 place(feet.x + transform.ToWorld().Vector(thrown).x, std::min(hit->point.y, feet.y));
  // With the ground 5 below the feet this is 0.5, which leaves three quarters of the width and
  // half of the opacity.
  const float nearness = 1 - Clamp01((feet.y - hit->point.y) / kReach);
  const float across = width * std::abs(transform.WorldScale().x) * Lerp(0.5f, 1.f, nearness);
  const Vec2 size(across, std::min(0.2f + across * 0.07f, 0.55f));
  painter.DrawRect(sprite, Rect::Around(place, size), {},
                   MaterialPaint(kShade.WithAlpha(kShade.a * nearness * figure->color.a)));
}

}  // namespace brumax
