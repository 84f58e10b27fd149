/*
 * Works out a clip's pose at a given time, and finds clips, marks and targets by name.
 * Clip::Sample first blends each target's channels between neighbouring keys, along the later
 * key's arrival curve, then adds waves and steps on top. Poses, lags and `base` share the index
 * that AddTarget returns.
 */
#include "engine/anim/clip.h"

#include "engine/core/math.h"

namespace brumax {
namespace {

float Smooth(float t) { return t * t * (3 - 2 * t); }

// Gives the share of the way to the next key covered at `t`. Back overshoots to about 1.1 near t =
// 0.58 before it settles; Bounce lands at 0.6, drops to 0.86 at 0.8 and lands again at 1.
float Arrive(Clip::Arrival arrival, float t) {
  using enum Clip::Arrival;
  constexpr float kOvershoot = 1.7f, kFirstLanding = 0.6f, kRebound = 0.14f;
  const float left = 1 - t;
  switch (arrival) {
    case Smooth:
      return brumax::Smooth(t);
    case Linear:
      return t;
    case In:
      return t * t;
    case Out:
      return 1 - left * left;
    case Snap:
      return 1 - left * left * left * left;
    case Back:
      return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    case Bounce:
      if (t < kFirstLanding) return t * t / (kFirstLanding * kFirstLanding);
      return 1 - kRebound * std::sin(kPi * left / (1 - kFirstLanding));
    case Hold:
      // Stays on the earlier key until KeyedAt, at the later key's time, starts from that one.
      break;
  }
  return 0;
}

float Wrap(double value, double period) {
  // The floor brings negative times into the period too: -0.25 in a period of 1 gives 0.75.
  return float(value - std::floor(value / period) * period);
}

Channels KeyedAt(const Clip& clip, int target, float time, bool looping) {
  const auto& keys = clip.keys;
  // Needs at least one key, and keys in order of time. A time equal to a key's makes that key
  // `from`.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Clip::Key::time);
  const bool beforeFirst = next == keys.begin(), afterLast = next == keys.end();
  if (!looping && beforeFirst) return keys.front().pose[target];
  if (!looping && afterLast) return keys.back().pose[target];

  const Clip::Key& from = beforeFirst ? keys.back() : next[-1];
  const Clip::Key& to = afterLast ? keys.front() : *next;
  // In a loop the last key leads into the first across the seam. With keys at 0.2 and 0.8 in a 1 s
  // clip, time 0.1 lies between -0.2 and 0.2, a share of 0.75.
  const float start = from.time - (beforeFirst ? clip.length : 0);
  const float end = to.time + (afterLast ? clip.length : 0);
  Channels channels = from.pose[target];
  if (end > start) {
    channels.MoveTo(to.pose[target], Arrive(to.arrival, (time - start) / (end - start)));
  }
  return channels;
}

float WaveAt(const Clip::Wave& wave, float time, float length) {
  constexpr float kRamp = 0.08f;  // a confined wave swells and dies away, so that nothing jumps
  const float strength = Clamp01(std::min(time - wave.from, wave.to - time) / kRamp);
  return strength * wave.amplitude * std::sin(2 * kPi * (wave.cycles * time / length - wave.phase));
}

// Figures walk to the left, so a planted foot travels to the right.
void Walk(const Clip::Step& step, float cycle, Channels& foot) {
  const float sinceLanding = Wrap(cycle - step.phase, 1);
  if (sinceLanding < step.stance) {
    // With a stance of 0.6 and a stride of 40, the foot goes from -20 at landing to 20 at 0.6; the
    // swing brings it back to -20, so the cycle closes.
    foot[Channels::kX] += step.stride * (sinceLanding / step.stance - 0.5f);
    return;
  }
  const float swing = (sinceLanding - step.stance) / (1 - step.stance);
  const float arc = std::sin(kPi * swing);
  foot[Channels::kX] += step.stride * (0.5f - Smooth(swing));
  foot[Channels::kY] -= step.lift * arc;
  foot[Channels::kAngle] += step.roll * arc * (1.5f - 1.5f * swing);
}

}  // namespace

void Channels::MoveTo(const Channels& other, float share) {
  for (int i = 0; i < kCount; ++i) {
    if (i != kOn) values[i] = Lerp(values[i], other[i], share);
  }
}

void Clip::Sample(double time, bool looping, const std::vector<float>& lags, Pose& pose) const {
  pose.resize(lags.size());
  for (int target = 0; target < int(lags.size()); ++target) {
    const double late = time - lags[target];
    pose[target] = KeyedAt(*this, target, looping ? Wrap(late, length) : float(late), looping);
  }
  // Waves and steps take the time without the lags.
  const float now = looping ? Wrap(time, length) : std::min(float(time), length);
  for (const Wave& wave : waves) pose[wave.target][wave.channel] += WaveAt(wave, now, length);
  for (const Step& step : steps) Walk(step, now / length, pose[step.target]);
}

float Clip::MarkTime(std::string_view mark) const {
  const auto found = std::ranges::find(marks, mark, &Mark::name);
  return found == marks.end() ? -1 : found->time;
}

int ClipSet::AddTarget(std::string name, float lag, const Channels& drawn) {
  targets.push_back(std::move(name));
  lags.push_back(lag);
  base.push_back(drawn);
  return int(targets.size()) - 1;
}

int ClipSet::TargetIndex(std::string_view name) const {
  const auto found = std::ranges::find(targets, name);
  return found == targets.end() ? -1 : int(found - targets.begin());
}

const Clip* ClipSet::Find(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

}  // namespace brumax
