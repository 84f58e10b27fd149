// The device's date and time. Whoever starts the engine supplies it, so it can be simulated.
#pragma once

#include <chrono>
#include <functional>

namespace brumax {

class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  using Source = std::function<TimePoint()>;

  static TimePoint Now() { return source(); }
  static void Use(Source newSource) { source = std::move(newSource); }
  // Starts at `start` and moves on with the engine's unscaled time.
  static Source Simulated(TimePoint start);

 private:
  static inline Source source = std::chrono::system_clock::now;
};

}  // namespace brumax
