#include "battle/modes/effects/slow_mo.h"

namespace brumax {
namespace {

constexpr float kLeadIn = 0.2f;
constexpr float kSlowScale = 0.2f;

// Real time goes on behind the pause menu, and must not set the battle going there.
Routine SetScaleOnceUnpaused(float scale) {
  while (Time::Scale() == 0) co_await NextFrame();
  Time::SetScale(scale);
}

}  // namespace

Routine SlowMo::StartSlowMo() {
  co_await RealSeconds(kLeadIn);
  co_await SetScaleOnceUnpaused(kSlowScale);
  co_await RealSeconds(slowMoDuration);
  co_await SetScaleOnceUnpaused(1);
}

}  // namespace brumax
