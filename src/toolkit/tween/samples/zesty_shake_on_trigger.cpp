#include "toolkit/tween/samples/zesty_shake_on_trigger.h"

#include "engine/physics/collider.h"
#include "toolkit/tween/zestor.h"

namespace brumax::Tamsel::Zestor::Samples {

void ZestyShakeOnTrigger::OnTriggerEnter(Collider& other) {
  const Vec3 direction = Normalized(other.transform.Position() - transform.Position());
  if (shakeRoutine && !shakeRoutine.IsDone()) {
    if (ignoreShakeIfRunning) return;
    transform.SetPosition(lastPos);
    Zestor::StopCoroutine(shakeRoutine);
  }
  lastPos = transform.Position();
  const Vec3 strength = Vec3(direction.x, 0, direction.z) * shakePower;
  shakeRoutine = Zestor::ZestyShakePosition(transform, shakeDuration, strength, vibrateCount);
}

}  // namespace brumax::Tamsel::Zestor::Samples
