// The scene's one music player.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

namespace brumax {

class MusicManager : public Component {
 public:
  MusicManager();
  static Ref<MusicManager> Instance() { return instance; }

  // Plays from the start, even if it is the clip that is playing.
  void ChangeMusic(AudioClip audioClip, bool loop);
  void PauseMusic() { musicPlayer->Pause(); }
  void ResumeMusic() { musicPlayer->Resume(); }
  // The intro, then the loop. The caller runs it.
  Routine BattleMusic(AudioClip intro, AudioClip loopMusic);

  Ref<AudioSource> musicPlayer;

 private:
  void OnCreate() override { instance = this; }

  static inline Ref<MusicManager> instance;
};

}  // namespace brumax
