// Ribbons through points. Their picture is the material's main texture, drawn along x; without one
// they are plain colour.
#pragma once

#include "engine/render/renderer.h"

namespace brumax {

class RibbonRenderer : public Renderer {
 public:
  // The points are local unless this is set.
  bool useWorldSpace = false;
  float startWidth = 1, endWidth = 1, widthMultiplier = 1;
  Color startColor, endColor;
  // The texture repeats after this length; at 0 it is stretched over the whole ribbon.
  float tileLength = 0;

 protected:
  Rect BoundsAround(std::span<const Vec3> path) const;
  void DrawAlong(Painter& painter, std::span<const Vec3> path) const;

 private:
  Affine Placement() const { return useWorldSpace ? Affine{} : transform.ToWorld(); }
};

// Straight from point to point.
class LineRenderer : public RibbonRenderer {
 public:
  std::vector<Vec3> points = std::vector<Vec3>(2);

  Rect Bounds() const override { return BoundsAround(points); }
  void Draw(Painter& painter) override { DrawAlong(painter, points); }
};

// In a smooth curve through the points of its spline.
class SpriteShape : public RibbonRenderer {
 public:
  std::vector<Vec3> spline;

  Rect Bounds() const override { return BoundsAround(spline); }
  void Draw(Painter& painter) override;
};

}  // namespace brumax
