// Lets keyboard and gamepad work the controls in this widget: arrows, WASD, the d-pad or the stick
// move the focus among those that are not covered, and Enter or the south button presses. Outside
// every scope those keys belong to the game.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class UiControl;

class FocusScope : public Component {
 public:
  // Where the focus starts; without it, on the first control that is not a way back.
  Ref<UiControl> first;
  // Whether the game's input actions are idle while this shows.
  bool mutesActions = true;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Navigator;
  double shownAt = 0;
  Ref<UiControl> last;
};

}  // namespace brumax
