// Spins a widget, in game time.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class RotateRectTransform : public Component {
 public:
  // Degrees a second, anticlockwise.
  float rotationSpeed = 15;

  void OnFrame() override { transform.Rotate({0, 0, rotationSpeed * Time::Delta()}); }
};

}  // namespace brumax
