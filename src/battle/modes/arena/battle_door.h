// Doors, and what shuts them for the length of a battle.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace brumax {

class BattleSystem;
class ClipPlayer;

// Plays the clips of the `ClipPlayer` beside it.
class DoorAnims : public Component {
 public:
  std::string openAnimation, closeAnimation;

  void CloseDoor();
  void OpenDoor();

 private:
  void OnCreate() override;

  Ref<ClipPlayer> anim;
};

class BattleDoor : public Component {
 public:
  std::vector<Ref<DoorAnims>> doorAnims;
  Ref<BattleSystem> battleSystem;

 private:
  void OnFirstFrame() override;
};

}  // namespace brumax
