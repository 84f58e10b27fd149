// Bare fights for playtest, which no menu leads to. The selected monster meets one boss in
// "SparringZorvath" and its like, and one grunt of each kind in "SparringGrunts".
#pragma once

#include "engine/core/scenes.h"

namespace brumax {

std::vector<SceneEntry> SparringScenes();

}  // namespace brumax
