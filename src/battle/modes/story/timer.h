// A battle's clock, in whole seconds of game time.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class UiText;

class Timer : public Component {
 public:
  enum class TimerType { Countdown, CountUp };

  static Ref<Timer> Instance() { return instance; }
  // Such as "01:30".
  static std::string ClockText(int seconds);

  Ref<UiText> timeDisplay;
  // Where a countdown starts.
  int TotalSeconds = 0;
  // On a clock that counts up, the seconds elapsed.
  int secondsLeft = 0;
  TimerType timerType = TimerType::Countdown;

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void OnFrame() override;
  // Disabled, it stands still: the second under way doesn't count.
  void OnDisable() override;
  Routine Tick(int step);

  static inline Ref<Timer> instance;
  bool takingAway = false;
};

}  // namespace brumax
