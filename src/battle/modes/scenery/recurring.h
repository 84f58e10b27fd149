#pragma once

#include "engine/render/camera.h"

namespace brumax {

// Makes one object stand for an endless row of them, by hopping to the place in the row that is
// nearest the camera. The hop is unseen if the spacing is wider than the view and the object.
class Recurring : public Component {
 public:
  float spacing = 40;

  void OnLateFrame() override {
    if (!Camera::Main()) return;
    const Vec2 here = transform.Position2D();
    const float hops = std::round((Camera::Main()->transform.Position().x - here.x) / spacing);
    if (hops != 0) transform.SetPosition(here + Vec2(hops * spacing, 0));
  }
};

}  // namespace brumax
