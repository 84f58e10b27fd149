#pragma once

#include <optional>

#include "engine/core/game_object.h"

namespace brumax {

// Moves along with a share of the camera's movement: at 1 it seems endlessly far away.
class ParallaxLayer : public Component {
 public:
  float multiplier = 0;
  bool horizontalOnly = true;
  // The camera position that the layer was laid out for. Without one it is wherever the camera is
  // on the first frame, which is no good for scenery that is switched on in mid-battle.
  std::optional<Vec3> restCameraPos;

  void OnFirstFrame() override;
  void OnLateFrame() override;

 private:
  Ref<Transform> cameraTransform;
  Vec3 startCameraPos, startPos;
};

}  // namespace brumax
