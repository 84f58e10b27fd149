// The arena's three rings, one for each kind of spawner, and the dragon's lair and the flag beyond
// them. The scene's `CharacterSwitcher` must be built first.
#pragma once

#include "content/hud/battle_hud.h"
#include "content/stages/pieces.h"

namespace brumax {

class Referee;

void AddArenaRings(GameObject& scene, const BattleHud& hud, Referee& referee,
                   const DataNode& arena);

}  // namespace brumax
