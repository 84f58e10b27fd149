// Plays sounds for an object: its own clip, and any number of one-shots on top. When the source is
// disabled or destroyed its clip stops, while one-shots ring out. Sound has no position.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace brumax {

class AudioSource : public Component {
 public:
  // Read by `Play`.
  AudioClip clip;
  bool playOnEnable = false;
  // The clip follows these while it plays; a one-shot takes the volume and pitch at its start.
  // A looping effect waits while the time scale is 0.
  bool loop = false;
  float volume = 1;
  float pitch = 1;

  // Starts `clip` from its beginning. A source that isn't active and enabled plays nothing.
  void Play();
  void PlayOneShot(AudioClip shot, float volumeScale = 1);
  // These apply to the clip and the one-shots alike.
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace brumax
