// A fighter's sound effects: numbered groups of clips, of which it plays one at random.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

namespace brumax {

class RandomAudioPlayer : public Component {
 public:
  struct RandomAudioGroup {
    std::string groupName;
    std::vector<AudioClip> audioClips;
    // The one played last.
    AudioClip audio;

    void PlayRandomAudio(AudioSource& source);
  };

  // Animation events can call `PlayGroupSfx(2)`, `PlaySfx(sound/roar_bramok)` and `StopAudio`.
  RandomAudioPlayer();

  void PlayGroupSfx(int currentGroup);
  void PlaySfx(AudioClip audioClip);
  void StopAudio() { audioSource->Stop(); }

  Ref<AudioSource> audioSource;
  std::vector<RandomAudioGroup> audioGroups;
  bool randomizePitch = false;
  float pitchRange = 0.2f;

 private:
  void PlayNamedSfx(std::string name) { PlaySfx(AudioClip(name)); }
  void VaryPitch();
};

}  // namespace brumax
