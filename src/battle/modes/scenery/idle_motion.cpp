/*
 * Works out the placement afresh each late frame, from the rest pose and the time since it was
 * shown, so no error builds up.
 */
#include "battle/modes/scenery/idle_motion.h"

namespace brumax {

void IdleMotion::OnCreate() {
  restPosition = transform.LocalPosition();
  restScale = transform.LocalScale();
}

void IdleMotion::OnEnable() { shownAt = Time::Now(); }

void IdleMotion::OnLateFrame() {
  const double age = Time::Now() - shownAt, cycles = age / period + phase;
  const Vec2 wave(std::cos(cycles * 2 * kPi), std::sin(cycles * 2 * kPi));
  // Squared below, so growth is quick at first and then eases off: halfway through growTime only a
  // quarter of the difference is left.
  const float ungrown = 1 - Clamp01(float(age) / growTime);
  const Vec2 grown = Lerp(Vec2(1), growFrom, ungrown * ungrown);
  transform.SetLocalPosition(restPosition + orbit * wave);
  transform.SetLocalRotation(AboutZ(rock * wave.y + float(std::fmod(spin * cycles, 360))));
  transform.SetLocalScale({restScale * grown * (1.f + pulse * wave.x), 1});
}

}  // namespace brumax
