// The choice of an upgrade after a boss.
#pragma once

#include "content/hud/battle_hud.h"

namespace brumax {

class PowerUpManager;

// On a hidden panel: activate its object to deal. Picking a card ("Card1"..., from the left) hides
// it again. The scene sets the amounts, caps and `displayedPowerUp`.
PowerUpManager& AddPowerUpCards(const BattleHud& hud);

}  // namespace brumax
