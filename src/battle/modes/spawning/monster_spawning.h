// The steps by which the player's monster enters a scene.
#pragma once

#include "battle/actors/player_controller.h"
#include "profile/roster/character_so.h"

namespace brumax {

// The roster's selection; in a scene that runs without a roster, that entry of `fallback`.
CharacterSO& ChosenCharacter(const Roster& fallback, int fallbackIndex);

// Creates it at a random `MainCharacter` marker.
PlayerController& SpawnAtMarker(const CharacterSO& character);

}  // namespace brumax
