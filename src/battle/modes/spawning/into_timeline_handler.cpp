/*
 * Puts a monster's animator on the timeline's animation tracks, and only then plays it. Tracks of
 * other kinds are left alone.
 */
#include "battle/modes/spawning/into_timeline_handler.h"

namespace brumax {

void IntoTimelineHandler::PlayIntroCutscene(Animator& animator, const std::string& firstAnim) {
  for (TimelineTrack& track : playableDirector->tracks) {
    if (track.kind != TimelineTrack::Kind::Animation) continue;
    track.animator = animator;
    // Only the asset is replaced, so a track with three items keeps all three and shows the same
    // clip in each.
    for (TimelineTrack::Item& item : track.items) item.asset = firstAnim;
  }
  playableDirector->Play();
}

void IntoTimelineHandler::PlayIntroCutscene(Animator& animator) {
  auto& tracks = playableDirector->tracks;
  const auto first =
      std::ranges::find(tracks, TimelineTrack::Kind::Animation, &TimelineTrack::kind);
  // A timeline without an animation track still plays, with nothing bound.
  if (first != tracks.end()) first->animator = animator;
  playableDirector->Play();
}

void IntoTimelineHandler::Bind(Timeline& director, std::string_view trackName, Animator& animator) {
  if (TimelineTrack* track = director.FindTrack(trackName)) track->animator = animator;
}

}  // namespace brumax
