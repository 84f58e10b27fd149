// Spaces the frames by the real clock: at most 60 a second, and fewer while a menu is left alone on
// a machine that draws without a graphics card, where every frame is paid for by the processor.
#pragma once

#include <chrono>
#include <ctime>

#include "engine/core/ref.h"

namespace brumax {

class FramePacer : public Object {
 public:
  FramePacer();

  // Sleeps until the next frame is due, and returns the seconds since the last one began.
  float WaitForFrame();

 private:
  using Clock = std::chrono::steady_clock;

  bool IsAtRest() const;

  Clock::time_point began, due, lastInput;
  std::clock_t processorTimeAtBegin;
  // The recent average, in seconds of processor time, over all threads.
  double frameCost = 0;
};

}  // namespace brumax
