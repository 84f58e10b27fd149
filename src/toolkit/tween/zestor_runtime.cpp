/*
 * Stores a tween's settings, swaps one run for the next and lets other routines wait for a tween.
 * The setters write to the parameters or the controller that the run reads as it goes, and return
 * the tween for chaining. That needs a tween owned by a shared_ptr.
 */
#include "toolkit/tween/zestor_runtime.h"

#include "toolkit/tween/zestor.h"

namespace brumax::Tamsel::Zestor {

Tween ZestorRuntime::SetDelay(float delay) {
  _zestorRuntimeController.SetStartDelay(delay);
  return shared_from_this();
}

Tween ZestorRuntime::SetStepDelay(float delay) {
  // Read as each leg but the last ends, after the step handler, so a change made during a step
  // delay counts from the next.
  _zestorRuntimeController.SetStepDelay(delay);
  return shared_from_this();
}

Tween ZestorRuntime::ChangeDuration(float duration) {
  SetDuration(duration);
  return shared_from_this();
}

Tween ZestorRuntime::SetLoop(int loopCount, LoopType loopType) {
  // Counts legs: with 3, the step handler is called twice, then the completion handler once.
  _runtimeParam.SetLoop(loopCount, loopType);
  return shared_from_this();
}

Tween ZestorRuntime::SetTimeMode(TimeMode timeMode) {
  _runtimeParam.SetTimeMode(timeMode);
  return shared_from_this();
}

Tween ZestorRuntime::SetEase(Ease curveType) {
  _runtimeParam.SetEase(curveType);
  return shared_from_this();
}

Tween ZestorRuntime::SetEase(const Curve& customCurve) {
  _runtimeParam.SetCustomEase(customCurve);
  return shared_from_this();
}

Tween ZestorRuntime::SetTextAnimationMode(TextAnimationMode mode) {
  _runtimeParam.SetTextAnimationMode(mode);
  return shared_from_this();
}

Tween ZestorRuntime::SetOnStart(ZestorEventHandler onStart) {
  _zestorRuntimeController.ZestorEvent().SetOnStart(std::move(onStart));
  return shared_from_this();
}

Tween ZestorRuntime::SetOnTick(ZestorEventHandler onTick) {
  _zestorRuntimeController.ZestorEvent().SetOnUpdate(std::move(onTick));
  return shared_from_this();
}

Tween ZestorRuntime::SetOnCompleted(ZestorEventHandler onComplected) {
  _zestorRuntimeController.ZestorEvent().SetOnComplected(std::move(onComplected));
  return shared_from_this();
}

Tween ZestorRuntime::SetOnStepComplete(ZestorEventHandler onStepComplete) {
  _zestorRuntimeController.ZestorEvent().SetOnStepComplete(std::move(onStepComplete));
  return shared_from_this();
}

Tween ZestorRuntime::AddTimeEvent(float time, ZestorEventHandler action) {
  _zestorRuntimeController.ZestorEvent().AddTimeEvent(time, std::move(action));
  return shared_from_this();
}

void ZestorRuntime::BeginRun(Routine run) {
  // Must come before Begin, or it would stop the new run as well.
  Stop();
  _coroutine.Begin(Zestor::Init(), std::move(run));
}

// A stopped tween still counts as live, so this goes on waiting until a later run finishes.
WaitUntilZestorComplected::WaitUntilZestorComplected(Tween zestorRuntime)
    : Wait(Until([zestorRuntime] { return !zestorRuntime->IsLive(); })),
      _zestorRuntime(zestorRuntime) {}

WaitUntilZestorComplectedOrStep::WaitUntilZestorComplectedOrStep(Tween zestorRuntime)
    : Wait(Until([zestorRuntime] {
        // The step flag stays set until a run next calls OnStart, so after the first leg this ends
        // at once.
        return !zestorRuntime->IsLive() || zestorRuntime->IsStepCompleted();
      })),
      _zestorRuntime(zestorRuntime) {}

}  // namespace brumax::Tamsel::Zestor
