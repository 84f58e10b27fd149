// Settings for a widget and everything in it.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  // When false, the controls in it are disabled.
  bool interactable = true;
  // When false, fingers pass through all of it.
  bool blocksInput = true;
};

// What is in this widget shows, and can be touched, only inside its rect.
class UiClip : public Component {};

}  // namespace brumax
