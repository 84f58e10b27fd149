#pragma once

#include <optional>

#include "engine/render/renderer.h"

namespace brumax {

// Shows a sprite with its pivot on the object, at 60 drawing pixels to a unit.
class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(const Sprite* shown) : sprite(shown) {}

  const Sprite* sprite = nullptr;
  Color color;
  bool flipX = false, flipY = false;
  // A local rectangle to fill instead: the sprite's borders keep their size, and its middle
  // stretches or repeats. A repeating middle follows the material's texture offset.
  std::optional<Rect> area;
  bool tileX = false, tileY = false;

  Rect Bounds() const override;
  void Draw(Painter& painter) override;

 private:
  Affine Placement() const;
};

}  // namespace brumax
