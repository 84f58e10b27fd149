// An arrow at the screen's edge that points the way to something out of sight.
#pragma once

#include "content/hud/battle_hud.h"

namespace brumax {

// It shows only while `target` is active.
void AddSignpost(const BattleHud& hud, GameObject& target, const std::string& caption);

}  // namespace brumax
