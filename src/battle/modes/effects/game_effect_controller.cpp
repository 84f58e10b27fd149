/*
 * Slows the game through the global time scale and brings it back to 1 from routines that wait in
 * real time, so a slowdown can't stretch its own wait. A forced stop sets a flag that turns
 * `StopTime` away until the stop has ended.
 */
#include "battle/modes/effects/game_effect_controller.h"

namespace brumax {
namespace {

constexpr float kForcedScale = 0.2f;
constexpr float kForcedSeconds = 2;

}  // namespace

void GameEffectController::ForceStop(std::function<void()> OnFinished) {
  stoppingTime = true;
  // A restore still under way would raise the scale in the middle of the forced stop.
  StopRoutine(stopTimeCoroutine);
  Time::SetScale(kForcedScale);
  StartRoutine(EndForcedStop(std::move(OnFinished)));
}

Routine GameEffectController::EndForcedStop(std::function<void()> OnFinished) {
  co_await RealSeconds(kForcedSeconds);
  Time::SetScale(1);
  // Cleared before the callback, so `OnFinished` may itself call `StopTime`.
  stoppingTime = false;
  if (OnFinished) OnFinished();
}

void GameEffectController::StopTime(float newTimeScale, float restoreSpeed, float duration) {
  if (stoppingTime) return;
  Time::SetScale(newTimeScale);
  // While a restore is held here, another call changes the scale at once but not the speed or
  // duration.
  if (!stopTimeCoroutine) stopTimeCoroutine = StartRoutine(RestoreTime(restoreSpeed, duration));
}

Routine GameEffectController::RestoreTime(float restoreSpeed, float duration) {
  co_await RealSeconds(duration);
  while (Time::Scale() < 1) {
    // Unscaled time lets it climb even from 0. From 0.2 at a `restoreSpeed` of 2, it takes 0.4
    // real seconds.
    Time::SetScale(Time::Scale() + Time::UnscaledDelta() * restoreSpeed);
    co_await NextFrame();
  }
  // The last step may overshoot 1.
  Time::SetScale(1);
}

void GameEffectController::StopFrame(float newTimeScale) {
  Time::SetScale(newTimeScale);
  if (!stopFrameCoroutine) stopFrameCoroutine = StartRoutine(RestoreFrame());
}

Routine GameEffectController::RestoreFrame() {
  co_await EndOfFrame();
  Time::SetScale(1);
}

void GameEffectController::OnDestroy() { Time::SetScale(1); }

}  // namespace brumax
