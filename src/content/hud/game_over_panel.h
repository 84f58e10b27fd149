// The window after the monster's death.
#pragma once

#include "battle/modes/game_over.h"
#include "content/hud/battle_hud.h"

namespace brumax {

// Hidden until the mode activates it. Survival's and arcade's show the run's results and offer
// "Respawn" and "DoubleGold" through the scene's `Ads`, each until its reward is paid once in the
// run; the respawn must hide the panel. Story's has only the ways out.
GameObject& AddGameOverPanel(const BattleHud& hud, GameOver::GameMode mode);

// One figure of a battle's outcome, for a row.
Widget<UiText> ResultTile(GameObject& row, std::string_view icon, std::string caption, Color color);

}  // namespace brumax
