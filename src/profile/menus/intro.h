// What the intro's animation calls. Its object has an `AudioSource`.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scenes.h"

namespace brumax {

class Intro : public Component {
 public:
  Intro() {
    Expose("loadMainMenu", &Intro::loadMainMenu);
    Expose("PlayAudio", &Intro::PlayAudio);
  }

  // Without the loading screen.
  void loadMainMenu(int index) { Scenes::Load(index); }
  void PlayAudio() { gameObject.GetComponent<AudioSource>()->Play(); }
};

}  // namespace brumax
