// Game time, in seconds. "Scaled" time slows with slow motion and stands still in a pause.
#pragma once

#include <cstdint>

namespace brumax {

class Time {
 public:
  static constexpr float kFixedDelta = 0.02f;
  // After a stall the game moves on by this much and no more.
  static constexpr float kMaxDelta = 1.f / 3;

  // The scaled length of this frame; within a fixed step, the length of that step.
  static float Delta() { return state.inFixedStep ? kFixedDelta : state.delta; }
  static float UnscaledDelta() { return state.unscaledDelta; }
  static double Now() { return state.now; }
  static double UnscaledNow() { return state.unscaledNow; }
  static uint64_t FrameCount() { return state.frame; }
  static float Scale() { return state.scale; }
  // Takes effect from the next frame.
  static void SetScale(float scale) { state.scale = scale > 0 ? scale : 0; }
  // How far this frame lies between the last fixed step and the next, 0..1.
  static float FixedFraction() { return float(state.unstepped / kFixedDelta); }
  // Whether `now` has reached `due`, allowing for the rounding of summed frame times.
  static bool HasReached(double now, double due) { return now >= due - 1e-6; }

 private:
  friend class Engine;
  static void Reset() { state = {}; }
  static void BeginFrame(float realSeconds);
  // True while another fixed step is due in this frame.
  static bool NextFixedStep();

  struct State {
    double now = 0, unscaledNow = 0, unstepped = 0;
    float delta = 0, unscaledDelta = 0, scale = 1;
    uint64_t frame = 0;
    bool inFixedStep = false;
  };
  static State state;
};

}  // namespace brumax
