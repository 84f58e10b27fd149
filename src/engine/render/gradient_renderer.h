// Plain colour over a local rectangle, changing evenly from its bottom to its top, such as a sky.
#pragma once

#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace brumax {

class GradientRenderer : public Renderer {
 public:
  Rect area;
  Color bottom, top;

  Rect Bounds() const override { return transform.ToWorld().Bounds(area); }
  void Draw(Painter& painter) override {
    painter.DrawGradient(area, transform.ToWorld(), bottom, top, MaterialPaint());
  }
};

}  // namespace brumax
