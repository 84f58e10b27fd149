// Gives an on-screen control the place and size that the player saved for it.
#pragma once

#include "engine/ui/ui_rect.h"

namespace brumax {

// What was never saved stays as it is.
void LoadControlLayout(UiRect& control, const std::string& buttonName);
void SaveControlLayout(const UiRect& control, const std::string& buttonName);

class ControlButtons : public Component {
 public:
  std::string buttonName;

  void OnFirstFrame() override { LoadControlLayout(RectOf(*this), buttonName); }
};

}  // namespace brumax
