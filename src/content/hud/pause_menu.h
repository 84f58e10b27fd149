// The pause button and its menu: resume, the monster's stats, settings, controls, restart and quit.
#pragma once

#include <span>

#include "content/widgets/widgets.h"

namespace brumax {

class UiManager;

// "Restart" and "Quit", side by side.
void AddWaysOut(GameObject& parent, UiManager& manager, std::string quitCaption);
// The button goes in `parent`, and the menu and the windows that it opens in `menus`, which lies
// over the battle's other windows, so that the game can be paused from a boss's dialogue too.
void AddPauseMenu(GameObject& parent, GameObject& menus, UiManager& manager,
                  std::span<const Widget<UiImage>> controls);

}  // namespace brumax
