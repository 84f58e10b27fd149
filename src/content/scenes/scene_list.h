// Every scene of the game. A scene's place in the list is its build index.
#pragma once

#include <vector>

#include "engine/core/scenes.h"

namespace brumax {

std::vector<SceneEntry> SceneList();

}  // namespace brumax
