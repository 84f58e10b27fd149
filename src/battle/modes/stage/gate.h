// A door that opens when all its locks are undone: guards beaten, levers pulled, totems smashed.
#pragma once

#include "battle/modes/arena/battle_door.h"
#include "battle/modes/helpers/task_manager.h"

namespace brumax {

class Gate : public Component {
 public:
  Ref<DoorAnims> door;
  int locks = 0;

  void Unlock() {
    if (--locks != 0) return;
    door->OpenDoor();
    TaskManager::Instance()->TaskComplected();
  }
};

}  // namespace brumax
