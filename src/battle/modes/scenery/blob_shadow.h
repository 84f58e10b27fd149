#pragma once

#include "engine/anim/rig_renderer.h"

namespace brumax {

// A shadow on the ground beneath a figure, smaller and fainter the higher that is. It keeps up with
// a clip that throws the figure, and looks for the ground only when it is drawn.
class BlobShadow : public Renderer {
 public:
  Ref<RigRenderer> figure;
  const Sprite* sprite = nullptr;
  float width = 2;

  Rect Bounds() const override;
  void Draw(Painter& painter) override;
};

}  // namespace brumax
