#pragma once

#include "engine/core/template.h"
#include "engine/render/line_renderer.h"

namespace brumax {

// Carries one point of its object's sprite shape round an ellipse, with whatever hangs from it.
class SpriteShapeSwing : public Component {
 public:
  Template m_Prefab;
  Vec3 offset;
  int index = 1;
  float speed = 2;
  Vec3 Radius{0.2f, 0.02f, 0};

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Ref<SpriteShape> splineshape;
  Vec3 pointPosition;
  Ref<GameObject> go;
};

}  // namespace brumax
