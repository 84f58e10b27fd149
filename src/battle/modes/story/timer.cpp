/*
 * Advances the clock by one-second routines, at most one at a time: OnFrame starts the next when
 * takingAway is clear.
 */
#include "battle/modes/story/timer.h"

#include "engine/ui/ui_text.h"

namespace brumax {

std::string Timer::ClockText(int seconds) {
  // 125 seconds give 02:05, and an hour gives 60:00.
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void Timer::OnFirstFrame() { secondsLeft = timerType == TimerType::Countdown ? TotalSeconds : 0; }

void Timer::OnFrame() {
  const bool countsUp = timerType == TimerType::CountUp;
  if (!takingAway && (countsUp || secondsLeft > 0)) StartRoutine(Tick(countsUp ? 1 : -1));
  timeDisplay->text = ClockText(secondsLeft);
}

void Timer::OnDisable() {
  StopAllRoutines();
  // The stopped Tick can no longer clear the flag itself; left set, it would keep the clock still
  // after enabling.
  takingAway = false;
}

Routine Timer::Tick(int step) {
  takingAway = true;
  co_await Seconds(1);
  takingAway = false;
  secondsLeft += step;
}

}  // namespace brumax
