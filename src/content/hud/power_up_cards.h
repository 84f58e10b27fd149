// The choice of an upgrade after a boss.
#pragma once

#include "content/hud/battle_hud.h"

namespace brumax {

class PowerUpManager;

// On a hidden panel: activate its object to deal. The battle stands still until a card ("Card1"...,
// from the left) is picked. The scene sets the amounts, caps and `displayedPowerUp`.
PowerUpManager& AddPowerUpCards(const BattleHud& hud);

}  // namespace brumax
