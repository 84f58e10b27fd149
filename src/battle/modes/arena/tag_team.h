// Carries out the arena's swaps around the `CharacterSwitcher`: it picks the moment, and tells the
// grunts that the switcher doesn't.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class TagTeam : public Component {
 public:
  // As soon as the monster stands idle on the ground; not at all if it dies first.
  void Swap();

 private:
  void OnFirstFrame() override;
  Routine SwapWhenIdle();

  RoutineRef pending;
};

}  // namespace brumax
