/*
 * Runs three clocks side by side and compares their joined display texts before and after a pause
 * and a minute of play.
 */
#include "battle/modes/story/timer.h"

#include "engine/core/time.h"
#include "engine/ui/ui_text.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

using BattleClock = EngineTest;

TEST_F(BattleClock, CountsGameSecondsEitherWayAndStopsAtZero) {
  const auto start = [](Timer::TimerType type, int total) -> const std::string& {
    return Spawn<Timer>([&](Timer& clock) {
             clock.gameObject.AddComponent<UiRect>();
             clock.timeDisplay = clock.gameObject.AddComponent<UiText>();
             clock.timerType = type;
             clock.TotalSeconds = total;
           })
        .timeDisplay->text;
  };
  // These refer to the live text of each display, so the same expression reads the new values
  // later.
  const std::string &up = start(Timer::TimerType::CountUp, 9),
                    &down = start(Timer::TimerType::Countdown, 3),
                    &far = start(Timer::TimerType::Countdown, 6000);
  Step();
  // The parts are 00:00, 00:03 and 100:00; counting up starts at zero whatever the total is, and
  // minutes may take three digits.
  EXPECT_EQ(up + down + far, "00:0000:03100:00");
  Time::SetScale(0);
  Pass(5);
  Time::SetScale(1);
  Pass(61.5f);
  // Sixty seconds have been counted: 6000 - 60 = 5940 s is 99:00, and the five seconds at scale 0
  // left no trace.
  EXPECT_EQ(up + down + far, "01:0000:0099:00");
}

}  // namespace

}  // namespace brumax
