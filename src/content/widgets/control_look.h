// How a control answers the player: it sinks when pressed, swells under the mouse, wears a ring
// while it has the focus, and greys when it is disabled. It runs on real time, so also in a pause.
#pragma once

#include "engine/ui/controls/ui_control.h"

namespace brumax {

class UiImage;

class ControlLook : public Component {
 public:
  Ref<UiControl> control;
  Ref<UiImage> focusRing;
  // A button's face, if it has one.
  Ref<UiImage> face;
  // 1 for a control that keeps its size.
  float pressedScale = 1;

  void OnLateFrame() override;
  void OnDisable() override { SetScale(1); }

 private:
  void SetScale(float newScale);

  float scale = 1;
};

}  // namespace brumax
