// The pause button and its menu: resume, the monster's stats, settings, controls, restart and quit.
#pragma once

#include <span>

#include "content/widgets/widgets.h"

namespace brumax {

class UiManager;

// "Restart" and "Quit", side by side.
void AddWaysOut(GameObject& parent, UiManager& manager, std::string quitCaption);
void AddPauseMenu(GameObject& parent, UiManager& manager,
                  std::span<const Widget<UiImage>> controls);

}  // namespace brumax
