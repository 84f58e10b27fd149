/*
 * Lays its text out on demand, for bounds and drawing alike, so changed fields take effect at the
 * next use.
 */
#include "engine/render/text/world_text.h"

namespace brumax {

const TextLayout& WorldText::Layout() const {
  layout.Set(text, {.font = font, .size = fontSize / 10, .spriteSet = spriteSet});
  return layout;
}

Affine WorldText::Placement() const {
  Affine placement = transform.ToWorld();
  // Negating one axis flips the determinant's sign and leaves the position alone.
  if (placement.Determinant() < 0) placement.x = -placement.x;
  return placement;
}

Rect WorldText::Bounds() const {
  return Placement().Bounds(Rect::Around({}, Layout().Size() + fontSize / 10));
}

void WorldText::Draw(Painter& painter) {
  Layout().Draw(painter, {}, Placement(), {MaterialPaint(color).color, outline});
}

}  // namespace brumax
