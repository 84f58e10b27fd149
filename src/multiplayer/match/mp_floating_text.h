// Removes its object, on this client, a while after it is shown.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class MP_FloatingText : public Component {
 public:
  float destoryTime = 1;

  Routine DestroyByTime() {
    co_await Seconds(destoryTime);
    DestroyObject();
  }
  void DestroyObject() { Destroy(gameObject); }

 private:
  void OnEnable() override { StartRoutine(DestroyByTime()); }
};

}  // namespace brumax
