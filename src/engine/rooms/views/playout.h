// Plays the states that arrive for a view a little behind their sender, so that there is nearly
// always a later one to move towards, even when one was lost.
#pragma once

#include <algorithm>
#include <cmath>
#include <deque>

namespace brumax {

template <typename State>
class Playout {
 public:
  struct Moment {
    const State& from;
    const State& to;
    float share;  // Of the way from one to the other.
  };

  bool IsEmpty() const { return samples.empty(); }
  void Clear() { samples.clear(); }

  // `time` is on the sender's clock.
  void Add(double time, State state) {
    if (!samples.empty() && time <= samples.back().time) samples.clear();
    const double error = time - kDelay - playhead;
    playhead += samples.empty() || std::abs(error) > kMaxDrift ? error : error * kCatchUp;
    samples.push_back({time, std::move(state)});
    if (samples.size() > kMaxSamples) samples.pop_front();
  }

  // Never guesses beyond the latest state. Not for an empty playout.
  Moment Advance(float seconds) {
    playhead += seconds;
    while (samples.size() > 1 && samples[1].time <= playhead) samples.pop_front();
    const Sample& from = samples[0];
    if (samples.size() == 1) return {from.state, from.state, 0};
    const double share = (playhead - from.time) / (samples[1].time - from.time);
    return {from.state, samples[1].state, static_cast<float>(std::max(share, 0.0))};
  }

 private:
  static constexpr double kDelay = 0.11;
  static constexpr double kMaxDrift = 0.25;
  static constexpr double kCatchUp = 0.1;
  static constexpr size_t kMaxSamples = 16;

  struct Sample {
    double time;
    State state;
  };

  std::deque<Sample> samples;
  double playhead = 0;
};

}  // namespace brumax
