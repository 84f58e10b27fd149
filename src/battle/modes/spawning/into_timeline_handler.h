// Plays a battle's opening cutscene with a monster that is only known once the scene runs.
#pragma once

#include "engine/anim/timeline.h"

namespace brumax {

class IntoTimelineHandler : public Component {
 public:
  void Play(Animator& animator, const std::string& animationClip) {
    PlayIntroCutscene(animator, animationClip);
  }
  // Every animation track shows `firstAnim` on the animator.
  void PlayIntroCutscene(Animator& animator, const std::string& firstAnim);
  // Only the first animation track is bound, and keeps its clips.
  void PlayIntroCutscene(Animator& animator);
  // Binds the first track of that name, if there is one, without playing.
  static void Bind(Timeline& director, std::string_view trackName, Animator& animator);

  std::string animatorTag;
  Ref<Timeline> playableDirector;
};

}  // namespace brumax
