/*
 * Advances the clocks once a frame and hands out scaled time in fixed steps, carrying the
 * remainder into the next frame.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace brumax {

Time::State Time::state;

void Time::BeginFrame(float realSeconds) {
  ++state.frame;
  state.unscaledDelta = realSeconds;
  state.unscaledNow += realSeconds;
  // Capped before scaling: a stall of 2 s at scale 0.5 moves the game on by 1/6 s.
  state.delta = std::min(realSeconds, kMaxDelta) * state.scale;
  state.now += state.delta;
  state.unstepped += state.delta;
}

bool Time::NextFixedStep() {
  state.inFixedStep = HasReached(state.unstepped, kFixedDelta);
  // HasReached may grant a step slightly early, which would otherwise leave a negative remainder.
  if (state.inFixedStep) state.unstepped = std::max(0.0, state.unstepped - kFixedDelta);
  return state.inFixedStep;
}

}  // namespace brumax
