/*
 * Simulates the date as a start plus unscaled engine time, so slow motion and pauses don't hold it
 * back.
 */
#include "engine/core/wall_clock.h"

#include "engine/core/time.h"

namespace brumax {

WallClock::Source WallClock::Simulated(TimePoint start) {
  return [start] {
    const std::chrono::duration<double> elapsed(Time::UnscaledNow());
    return start + std::chrono::duration_cast<TimePoint::duration>(elapsed);
  };
}

}  // namespace brumax
