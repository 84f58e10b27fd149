// The screen for moving and resizing the on-screen controls.
#pragma once

#include <span>

#include "content/widgets/widgets.h"

namespace brumax {

class UiManager;

// Hidden. `parent` must be as large as the parent of `controls`, which are by `TouchControl`.
GameObject& AddLayoutEditor(GameObject& parent, std::span<const Widget<UiImage>> controls,
                            UiManager& manager, GameObject& pauseMenu);

}  // namespace brumax
