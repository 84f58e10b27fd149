// Tells the room that this client has the match scene ready, and runs its music and its ping.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"

namespace brumax {

class UiText;

class MP_GameManager : public Component {
 public:
  static Ref<MP_GameManager> Instance() { return instance; }

  Ref<UiText> pingDisplay, roomNameDisplay;
  AudioClip introMusic, battleMusic;

  void Quit();

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void OnFrame() override;

  static inline Ref<MP_GameManager> instance;
};

}  // namespace brumax
