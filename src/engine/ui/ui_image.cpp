/*
 * Draws a sprite, or a plain rect without one, cut down to the filled amount. The area is first
 * shrunk to the sprite's proportions if asked, then goes to a radial fan, a sliced sprite or a
 * plain rect.
 */
#include "engine/ui/ui_image.h"

#include "engine/render/painter.h"

namespace brumax {
namespace {

// A fan of triangles whose corners lie on the rect's edge, an eighth of a turn apart.
void DrawRadial(Painter& painter, const Sprite* sprite, const Rect& area, const Affine& placement,
                Paint paint, float amount) {
  std::vector<Vertex> vertices{{area.Center(), {0.5f, 0.5f}}};
  std::vector<int> indices;
  // An amount of 0.3 gives corners at 0, 0.125, 0.25 and 0.3 of a turn, clockwise from the top.
  // Vertex 0 is the centre, so corner n is vertex n + 1.
  for (int corner = 0; corner <= int(std::ceil(amount * 8)); ++corner) {
    const float angle = std::min(float(corner) / 8, amount) * 2 * kPi;
    const Vec2 ray(std::sin(angle), std::cos(angle));
    // Dividing by the larger part pushes the ray out to the square's edge: at an eighth of a turn
    // it reaches (1, 1).
    const Vec2 uv = 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
    vertices.push_back({area.min + uv * area.Size(), uv});
    if (corner > 0) indices.insert(indices.end(), {0, corner, corner + 1});
  }
  painter.DrawTriangles(sprite, vertices, indices, placement, paint);
}

// A sprite with side borders only keeps their slant at every height.
float BorderPixelSize(const Sprite& sprite, float height, float scale) {
  const float borders = sprite.border.top + sprite.border.bottom;
  // Borders of 20 and 20 in a height of 30 shrink to 0.75, so that they don't overlap.
  return borders > 0 ? std::min(scale, height / borders) : height / sprite.PixelSize().y;
}

}  // namespace

void UiImage::Draw(Painter& painter, const UiRect& rect, Color tint) {
  const float amount = Clamp01(fillAmount);
  Rect area = rect.LocalRect();
  // An empty area stops here, before its size is used in divisions.
  if (!(amount > 0) || area.Size().x <= 0 || area.Size().y <= 0) return;
  const Sprite* shown = overrideSprite ? overrideSprite : sprite;
  const Affine placement = transform.ToWorld();
  const Paint paint{tint, additive ? Blend::Additive : Blend::Normal};
  if (shown && preserveAspect) {
    // A 50 by 50 sprite in 200 by 100 has ratios 4 and 2; the smaller keeps it inside, at 100 by
    // 100.
    const Vec2 fit = area.Size() / shown->PixelSize();
    area = Rect::Around(area.Center(), shown->PixelSize() * std::min(fit.x, fit.y));
  }
  if (fill == Fill::Radial) return DrawRadial(painter, shown, area, placement, paint, amount);

  const Rect part =
      fill == Fill::FromRight ? Rect{{1 - amount, 0}, {1, 1}} : Rect{{0, 0}, {amount, 1}};
  area = {area.min + part.min * area.Size(), area.min + part.max * area.Size()};
  // A sliced sprite is fitted whole into the shortened area, while the plain rect is also told
  // which part to show.
  if (shown && shown->border.left > 0) {
    painter.DrawSliced(*shown, area, placement, paint,
                       {BorderPixelSize(*shown, area.Size().y, borderScale)});
  } else {
    painter.DrawRect(shown, area, placement, paint, part);
  }
}

}  // namespace brumax
