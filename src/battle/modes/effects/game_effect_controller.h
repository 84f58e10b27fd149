// Hit-stop effects for scenes to bind. They wait in real time and always end at a time scale of 1.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class GameEffectController : public Component {
 public:
  // A slow-down that no `StopTime` can interrupt.
  void ForceStop(std::function<void()> OnFinished = {});
  // Holds the scale for `duration`, then raises it by `restoreSpeed` a second.
  void StopTime(float newTimeScale, float restoreSpeed, float duration);
  void StopFrame(float newTimeScale);

 private:
  void OnDestroy() override;
  Routine EndForcedStop(std::function<void()> OnFinished);
  static Routine RestoreTime(float restoreSpeed, float duration);
  static Routine RestoreFrame();

  RoutineRef stopTimeCoroutine, stopFrameCoroutine;
  bool stoppingTime = false;
};

}  // namespace brumax
