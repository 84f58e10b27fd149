/*
 * Flattens the tracks into one list of moments sorted by time, then walks it as time passes.
 * `Play` builds the list, `OnAnimate` performs what has come due, and `Stop` ends whatever has
 * begun but not ended. Moments refer to tracks and items by index, so those must not be removed or
 * reordered during playback.
 */
#include "engine/anim/timeline.h"

namespace brumax {
namespace {

using enum TimelineTrack::Kind;

float DurationOf(const TimelineTrack& track, const TimelineTrack::Item& item) {
  // An animator or clip that can't be found leaves the duration at 0, and `Play` then schedules no
  // end for the item.
  if (item.duration > 0 || !track.animator) return item.duration;
  const Clip* clip = track.animator->FindClip(item.asset);
  return clip ? clip->length : 0;
}

}  // namespace

TimelineTrack& TimelineTrack::Add(std::string asset, float start, float duration) {
  items.push_back({std::move(asset), start, duration});
  return *this;
}

Timeline::Timeline() {
  Expose("Play", &Timeline::Play);
  Expose("Stop", &Timeline::Stop);
}

TimelineTrack& Timeline::AddTrack(TimelineTrack::Kind kind, std::string name) {
  // A deque keeps references to its elements valid as more are added at the end, so callers may
  // hold on to the returned track.
  return tracks.emplace_back(TimelineTrack{kind, std::move(name)});
}

TimelineTrack& Timeline::AddAnimationTrack(std::string name, Animator* animator) {
  TimelineTrack& track = AddTrack(Animation, std::move(name));
  track.animator = animator;
  return track;
}

TimelineTrack& Timeline::AddActivationTrack(GameObject& object, float start, float duration) {
  TimelineTrack& track = AddTrack(Activation, object.name);
  track.object = object;
  return track.Add({}, start, duration);
}

TimelineTrack& Timeline::AddSignalTrack(std::string name, GameObject* receiver) {
  TimelineTrack& track = AddTrack(Signal, std::move(name));
  track.object = receiver;
  return track;
}

TimelineTrack* Timeline::FindTrack(std::string_view name) {
  const auto found = std::ranges::find(tracks, name, &TimelineTrack::name);
  return found == tracks.end() ? nullptr : &*found;
}

float Timeline::Length() const {
  float longest = minimumLength;
  for (const TimelineTrack& track : tracks) {
    for (const auto& item : track.items) {
      longest = std::max(longest, item.start + DurationOf(track, item));
    }
  }
  return longest;
}

void Timeline::Play() {
  Stop();
  for (size_t t = 0; t < tracks.size(); ++t) {
    const TimelineTrack& track = tracks[t];
    if (track.kind == Activation && track.object) track.object->SetActive(false);
    for (size_t i = 0; i < track.items.size(); ++i) {
      const float start = track.items[i].start, duration = DurationOf(track, track.items[i]);
      schedule.push_back({start, true, t, i});
      // Without an end moment the item's effect outlasts the timeline, as `Stop` finds nothing to
      // undo.
      if (duration > 0) schedule.push_back({start + duration, false, t, i});
    }
  }
  // Where one item follows on another, the first ends before the second begins.
  std::ranges::stable_sort(schedule, {},
                           [](const Moment& m) { return std::pair(m.time, m.begins); });
  length = Length();
  elapsed = 0;
  playing = true;
}

void Timeline::Stop() {
  // Clearing the flag first makes a nested call return here, so `onStopped` is raised once for
  // each run.
  if (!std::exchange(playing, false)) return;
  // The list is moved out and `next` reset before anything is performed, so the loop is unaffected
  // if a call leads back to `Play`.
  const auto all = std::exchange(schedule, {});
  const auto pending = all.begin() + std::exchange(next, 0);
  for (auto end = pending; end != all.end(); ++end) {
    const auto sameItem = [&](const Moment& m) {
      return m.track == end->track && m.item == end->item;
    };
    // Stopped at 3, with items over 0-2, 2-5 and 6-8, only the end at 5 is performed: the item
    // from 6 has no begin among the moments already passed.
    if (!end->begins && std::any_of(all.begin(), pending, sameItem)) Perform(*end);
  }
  onStopped.Raise();
}

void Timeline::Perform(const Moment& moment) {
  const TimelineTrack& track = tracks.at(moment.track);
  const std::string& asset = track.items.at(moment.item).asset;
  switch (track.kind) {
    case Animation:
      if (!track.animator) return;
      return moment.begins ? track.animator->PlayClip(asset) : track.animator->StopClip();
    case Activation:
      if (track.object) track.object->SetActive(moment.begins);
      return;
    case Signal:
      if (track.object && moment.begins) NamedCall(asset).SendTo(*track.object);
  }
}

void Timeline::OnBuilt() {
  for (const TimelineTrack& track : tracks) {
    // A receiver may still be unbound at this point; its calls then go unchecked until `Perform`
    // sends them.
    if (track.kind != Signal || !track.object) continue;
    for (const auto& item : track.items) NamedCall(item.asset).CheckOn(*track.object);
  }
}

void Timeline::OnEnable() {
  if (playOnEnable) Play();
}

void Timeline::OnAnimate() {
  if (!playing) return;
  elapsed += unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  // A long frame performs several moments here. `next` moves on before the call, so a restart from
  // within it continues with the new list from its first moment.
  while (next < schedule.size() && Time::HasReached(elapsed, schedule[next].time)) {
    Perform(Moment(schedule[next++]));  // a copy, since a signal may stop or restart the timeline
  }
  if (Time::HasReached(elapsed, length)) Stop();
}

void Timeline::OnDisable() {
  // When the whole scene goes, there is nothing left to tidy or to tell.
  if (!gameObject.IsBeingDestroyed()) Stop();
}

}  // namespace brumax
