// Monsters as the menus show them: alive, but with nothing to fight with.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/template.h"

namespace brumax {

// Lets an animation play a sound, by the call "PlaySound".
class SoundCue : public Component {
 public:
  explicit SoundCue(std::string_view name) : clip(name) { Expose("PlaySound", &SoundCue::Play); }

 private:
  void Play();

  AudioClip clip;
};

// Makes `object` that figure, idling and facing right, `scale` to a unit.
void BuildMenuFigure(GameObject& object, const std::string& figure, float scale = 1);

// Among widgets. It faces the way it moves, and fades out towards `kCarouselReach` from the middle.
Template CarouselFigure(std::string figure);
inline constexpr float kCarouselReach = 380;

}  // namespace brumax
