// Makes a fight behind doors of a spawner that knows neither doors nor a start: it runs from the
// monster's entry until its last wave is beaten.
#pragma once

#include <vector>

#include "battle/common/universal_trigger.h"
#include "battle/modes/arena/battle_door.h"
#include "battle/modes/arena/timed_waves.h"

namespace brumax {

class ArenaRing : public Component {
 public:
  Ref<UniversalTrigger> entry;
  // Disabled at first.
  Ref<TimedWaves> spawner;
  std::vector<Ref<DoorAnims>> doors;

  Event<> OnWon;

 private:
  void OnCreate() override {
    entry->OnPlayerEnterTrigger.Add(this, [this](Component&) { StartRoutine(Fight()); });
  }
  Routine Fight();
};

}  // namespace brumax
