// The settings window of the main menu and of the pause menu.
#pragma once

#include "content/widgets/widgets.h"

namespace brumax {

enum class SettingsPlace {
  // With the player's level, the link and the quit button.
  MainMenu,
  Battle,
};

// `parent` must be active from the scene's start, so that the stored volumes are applied. They are
// stored again as they change.
ModalWindow SettingsPanel(GameObject& parent, SettingsPlace place);

}  // namespace brumax
