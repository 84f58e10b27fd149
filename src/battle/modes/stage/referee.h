// Calls the end of a battle whose mode doesn't: it shows the game-over panel for as long as the
// monster lies dead, and stops the fighting once the battle is won.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class Referee : public Component {
 public:
  Ref<GameObject> gameOverUI;
  float gameOverDelay = 2;

  Event<> OnVictory;
  // True when the game-over panel comes, false if the monster is brought back and it goes.
  Event<bool> OnGameOver;

  // Does nothing for a dead monster.
  void DeclareVictory();

 private:
  void OnFrame() override;

  float deadFor = 0;
};

}  // namespace brumax
