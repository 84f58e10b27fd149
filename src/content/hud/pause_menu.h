// The pause button and its menu: resume, the monster's stats, settings, controls, restart and quit.
#pragma once

#include <span>

#include "content/widgets/widgets.h"

namespace brumax {

class UiManager;

struct WaysOut {
  Widget<UiButton> restart, quit;
};

// "Restart" and "Quit", side by side.
WaysOut AddWaysOut(GameObject& parent, UiManager& manager, std::string quitCaption);
WaysOut AddPauseMenu(GameObject& parent, UiManager& manager,
                     std::span<const Widget<UiImage>> controls);

}  // namespace brumax
