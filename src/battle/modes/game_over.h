// Fills in the game-over texts of `UiManager` each time its panel is shown.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class UiText;

class GameOver : public Component {
 public:
  enum class GameMode { Survival, Arcade, Story };

  GameMode gameMode = GameMode::Survival;
  // The labels that this panel has; they are written through `UiManager`.
  Ref<UiText> gameoverSpinTicketDisplay, gameoverGoldDisplay, gameoverCurrentWaveDisplay,
      gameoverBestWaveDisplay;

  void OnEnable() override;
};

}  // namespace brumax
