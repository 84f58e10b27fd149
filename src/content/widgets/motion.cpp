/*
 * Scales, fades and hides widgets by real time, with routines for what runs once and late frames
 * for what goes on.
 */
#include "content/widgets/motion.h"

#include "engine/audio/audio.h"
#include "engine/ui/ui_text.h"

namespace brumax {

Routine Entrance::Play() {
  constexpr float kOvershoot = 2.2f;
  if (!sound.empty()) Audio::Play(AudioClip(sound));
  // Below 0 during the delay, which Clamp01 turns into a wait at the first pose.
  for (float age = -delay;; age += Time::UnscaledDelta()) {
    const float done = Clamp01(age / seconds), left = 1 - done;
    // Runs from 0 to 1 and past it on the way: halfway it is 1 + 0.25 * (2.2 - 1.6) = 1.15.
    const float eased = 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    // Never quite clear, so that what it says counts as shown from the first frame.
    group.alpha = std::clamp(done * 2, 0.01f, 1.f);
    transform.SetLocalScale(Vec3(Vec2(Lerp(fromScale, 1.f, eased)), 1));
    if (done >= 1) break;
    co_await NextFrame();
  }
}

void Pulse::OnLateFrame() {
  const float scale = 1 + amount * float(std::sin(Time::UnscaledNow() * beatsPerSecond * 2 * kPi));
  transform.SetLocalScale({scale, scale, 1});
}

void Toast::Play() {
  // Off and on again runs OnEnable anew, which restarts the countdown.
  gameObject.SetActive(false);
  gameObject.SetActive(true);
}

Routine Toast::HideLater() {
  co_await RealSeconds(seconds);
  gameObject.SetActive(false);
}

void SwellOnChange::OnLateFrame() {
  constexpr float kSeconds = 0.5f, kAmount = 0.6f;
  if (shown != label->text) swell = 1;
  shown = label->text;
  swell = MoveTowards(swell, 0, Time::UnscaledDelta() / kSeconds);
  transform.SetLocalScale(Vec3(1 + kAmount * swell * swell));
}

}  // namespace brumax
