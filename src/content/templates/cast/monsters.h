// The playable monsters as they fight: the "battle" records of assets/data/monsters.json.
#pragma once

#include "profile/roster/character_so.h"

namespace brumax {

// Carries a `PlayerController`, and faces right. Its root belongs on the ground.
Template MonsterTemplate(CharacterSO& definition);

}  // namespace brumax
