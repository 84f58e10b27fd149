// On a wall that keeps the monster, and the camera, from going back past the oldest chunk.
#pragma once

#include "battle/modes/platforms/platfrom_generator.h"
#include "engine/render/camera_rig.h"

namespace brumax {

class RoadEnd : public Component {
 public:
  Ref<PlatfromGenerator> road;
  Ref<CameraRig> camera;
  // How much of the road shows behind the wall.
  float margin = 0;

 private:
  void OnLateFrame() override {
    const float start = road->ActiveChunks().at(0)->transform.Position().x;
    if (std::exchange(camera->confiner->min.x, start) == start) return;
    transform.SetPosition(Vec2(start + margin, 0));
  }
};

}  // namespace brumax
