/*
 * Draws a sprite at its own size, or sliced to fill `area` if that is set, with one placement for
 * both bounds and drawing.
 */
#include "engine/render/sprite_renderer.h"

namespace brumax {

Affine SpriteRenderer::Placement() const {
  // Mirrors in local space before the object's transform, so `area` is flipped too.
  return transform.ToWorld() * Affine{{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}};
}

Rect SpriteRenderer::Bounds() const {
  return Placement().Bounds(area.value_or(sprite ? sprite->Bounds() : Rect{}));
}

void SpriteRenderer::Draw(Painter& painter) {
  if (!sprite) return;
  if (!area) return painter.DrawSprite(*sprite, Placement(), MaterialPaint(color));
  painter.DrawSliced(*sprite, *area, Placement(), MaterialPaint(color),
                     {1 / kPixelsPerUnit, tileX, tileY, material.mainTextureOffset});
}

}  // namespace brumax
