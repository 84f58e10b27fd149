// The window after the monster's death.
#pragma once

#include "battle/hud/game_over.h"
#include "content/hud/battle_hud.h"

namespace brumax {

struct GameOverPanel {
  // Hidden until the mode activates it.
  GameObject& root;
  // For a scene that has something to store first.
  Widget<UiButton> restart, quit;
};

// Survival's and arcade's show the run's results and offer "Respawn" and "DoubleGold", each once a
// run, through the scene's `Ads`; the respawn must hide the panel. Story's has only the ways out.
GameOverPanel AddGameOverPanel(const BattleHud& hud, GameOver::GameMode mode);

}  // namespace brumax
