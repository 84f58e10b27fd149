#pragma once

#include "engine/render/renderer.h"

namespace brumax {

// A shadow on the ground beneath its object, smaller and fainter the higher that is. It looks for
// the ground only when it is drawn.
class BlobShadow : public Renderer {
 public:
  const Sprite* sprite = nullptr;
  float width = 2;

  Rect Bounds() const override;
  void Draw(Painter& painter) override;
};

}  // namespace brumax
