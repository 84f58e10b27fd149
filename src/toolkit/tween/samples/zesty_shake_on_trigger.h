// A sample of shakes: the object trembles along the line to whatever enters its trigger.
#pragma once

#include "engine/core/game_object.h"
#include "toolkit/tween/coroutine_handle.h"

namespace brumax::Tamsel::Zestor::Samples {

class ZestyShakeOnTrigger : public Component {
 public:
  float shakeDuration = 0.5f, shakePower = 0.5f;
  int vibrateCount = 10;
  // Otherwise a contact during a shake puts the object back and starts again.
  bool ignoreShakeIfRunning = false;

  void OnTriggerEnter(Collider& other) override;

 private:
  Vec3 lastPos;
  CoroutineHandle shakeRoutine;
};

}  // namespace brumax::Tamsel::Zestor::Samples
