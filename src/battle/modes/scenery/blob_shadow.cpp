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
  return {feet - Vec2(width, kReach), feet + Vec2(width, 1)};
}

void BlobShadow::Draw(Painter& painter) {
  const Vec2 feet = transform.Position2D();
  const auto hit =
      Physics::Raycast(feet + Vec2(0, kRayLift), {0, -1}, kReach, LayerMask::Of({layers::kGround}));
  if (!hit) return;
  const float nearness = 1 - Clamp01((feet.y - hit->point.y) / kReach);
  const float across = width * std::abs(transform.WorldScale().x) * Lerp(0.5f, 1.f, nearness);
  const Vec2 size(across, std::min(0.2f + across * 0.07f, 0.55f));
  painter.DrawRect(sprite, Rect::Around(hit->point, size), {},
                   MaterialPaint(kShade.WithAlpha(kShade.a * nearness)));
}

}  // namespace brumax
