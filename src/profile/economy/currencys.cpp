/*
 * Finds its counter by tag whenever it is enabled, waits for the take-off delay, and then flies
 * there in a straight line. The target point is read once at take-off, so a counter that moves
 * later isn't followed.
 */
#include "profile/economy/currencys.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

namespace brumax {

constexpr float kTakeOffDelay = 0.1f;

void Currencys::OnEnable() {
  TargetPosition = GameObject::FindWithTag(TargetTag);
  Invoke("Move", kTakeOffDelay);
}

void Currencys::Move() {
  StartRoutine(MoveUiToPosition(TargetPosition->transform.Position2D(), Speed));
}

Routine Currencys::MoveUiToPosition(Vec2 target, float seconds) {
  const Vec2 start = transform.Position2D();
  for (float t = 0; t < 1;) {
    // `t` is the share of the flight that is done. At 0.5 seconds, a frame of 0.1 adds 0.2, and
    // the clamp makes the last step land exactly on the target.
    t += Time::Delta() / seconds;
    transform.SetPosition(Lerp(start, target, Clamp01(t)));
    co_await NextFrame();
  }
  // The counter's source plays the sound, since this object is destroyed right after.
  TargetPosition->GetComponent<AudioSource>()->PlayOneShot(coinSfx);
  Destroy(gameObject);
}

}  // namespace brumax
