// The playable monsters as they fight: from their records in assets/data/monsters.json.
#pragma once

#include "profile/roster/character_so.h"

namespace brumax {

class DataNode;

// Carries a `PlayerController`, and faces right. Its root belongs on the ground.
Template MonsterTemplate(CharacterSO& definition);

DataNode MonsterRecord(const std::string& id);

}  // namespace brumax
