// The short slow motion that marks a decisive blow.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class SlowMo : public Component {
 public:
  static Ref<SlowMo> Instance() { return instance; }

  void ActivateSlowMo() { StartRoutine(StartSlowMo()); }
  // Any component of the scene may run it.
  Routine StartSlowMo();

  // In real seconds.
  float slowMoDuration = 1;

 private:
  void OnCreate() override { instance = this; }
  // A slow motion that the scene's end cuts off must not carry into the next scene.
  void OnDestroy() override { Time::SetScale(1); }

  static inline Ref<SlowMo> instance;
};

}  // namespace brumax
