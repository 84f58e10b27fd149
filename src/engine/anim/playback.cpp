/*
 * Stacks clips as layers and works out poses and cues from the time it is given. Start pushes a
 * layer and aims `pass` and `nextCue` at its first cue; NextCueTime tells when that is due, and
 * TakeCue hands it out and moves on. ShareAt, TimeOf and IsFadingAt read the last layer, so they
 * need a Start first.
 */
#include "engine/anim/playback.h"

namespace brumax {

std::vector<Cue> MarkCues(const Clip& clip) {
  std::vector<Cue> cues;
  for (const Clip::Mark& mark : clip.marks) cues.push_back({mark.time / clip.length, mark.name});
  return cues;
}

void Playback::Start(const Entry& entry, const std::vector<Cue>& newCues, double now, float fade,
                     float share) {
  constexpr size_t kMostLayers = 4;
  // A layer beneath one at full weight can't be seen, so it goes. At four layers the oldest goes
  // regardless, and the next becomes a solid floor with no fade.
  while (layers.size() >= kMostLayers || (layers.size() > 1 && layers[1].WeightAt(now) == 1)) {
    layers.erase(layers.begin());
    layers.front().fade = 0;
  }
  layers.push_back({entry, now - double(share) * entry.duration, now, fade});

  cues = &newCues;
  // A loop started at share 2.3 is in pass 2 and looks for cues from 0.3 on.
  pass = entry.loop ? int(share) : 0;
  nextCue = std::ranges::lower_bound(*cues, share - float(pass), {}, &Cue::share) - cues->begin();
}

void Playback::Clear() {
  layers.clear();
  // NextCueTime reads the last layer whenever there are cues, so both must go together.
  cues = nullptr;
}

float Playback::ShareAt(double time) const {
  return float((time - layers.back().origin) / Current().duration);
}

double Playback::TimeOf(double share) const {
  return layers.back().origin + share * Current().duration;
}

bool Playback::IsFadingAt(double time) const { return layers.back().WeightAt(time) < 1; }

double Playback::NextCueTime() const {
  if (!cues || cues->empty()) return kNever;
  if (nextCue < cues->size()) return TimeOf(pass + double((*cues)[nextCue].share));
  return Current().loop ? TimeOf(pass + 1 + double(cues->front().share)) : kNever;
}

const Cue* Playback::TakeCue(double time) {
  if (!Time::HasReached(time, NextCueTime())) return nullptr;
  if (nextCue == cues->size()) {
    nextCue = 0;
    ++pass;
  }
  return &(*cues)[nextCue++];
}

float Playback::Layer::WeightAt(double time) const {
  // Most of the way is made early, or a figure that has stopped would walk on as it fades to rest.
  const float left = fade > 0 ? 1 - Clamp01(float(time - entered) / fade) : 0;
  // Halfway through the fade `left` is 0.5 and the weight is already 0.75.
  return 1 - left * left;
}

void Playback::Blend(const ClipSet& set, double time, Pose& pose) const {
  if (layers.empty()) return;
  static Pose beneath, sampled;  // kept for their memory
  beneath = pose;
  size_t first = layers.size() - 1;
  while (first > 0 && layers[first].WeightAt(time) < 1) --first;

  for (size_t i = first; i < layers.size(); ++i) {
    const Layer& layer = layers[i];
    if (layer.clip) {
      const double clipTime = (time - layer.origin) / layer.duration * layer.clip->length;
      layer.clip->Sample(clipTime, layer.loop, set.lags, sampled);
    }
    const Pose& shown = layer.clip ? sampled : beneath;
    const float weight = layer.WeightAt(time);
    for (size_t target = 0; target < pose.size(); ++target) {
      pose[target].MoveTo(shown[target], weight);
      // Shown or hidden isn't blended: the newest layer decides at once, however small its weight.
      pose[target][Channels::kOn] = shown[target][Channels::kOn];
    }
  }
}

}  // namespace brumax
