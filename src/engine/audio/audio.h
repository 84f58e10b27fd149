// Everything that is sounding. Sounds run on real time, whatever the time scale. Without a device
// they are followed just the same, only nothing is heard.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace brumax {

class AudioDevice;
class AudioSource;

class Audio {
 public:
  explicit Audio(bool openSpeakers);
  ~Audio();

  static AudioMixer& Mixer() { return current->mixer; }
  // A sound that belongs to no object, such as a button's click. It outlasts a scene change.
  static void Play(AudioClip clip, float volume = 1, float pitch = 1);
  // The names of the clips being played, oldest first; paused ones are left out.
  static std::vector<std::string_view> Playing();

  // For tests: from now on the mix goes to `Capture` instead of the speakers.
  static bool UseLoopback();
  // The next `seconds` of the mix, as interleaved stereo.
  static std::vector<float> Capture(float seconds);

  // The engine's step.
  void Update();

 private:
  friend class AudioSource;
  struct Voice;

  // `follows`: it is the source's own clip, which keeps to its volume, pitch and loop flag.
  static void Start(AudioClip clip, float volume, float pitch, const AudioSource* source,
                    bool follows);
  static void Stop(const AudioSource& source, bool oneShotsToo);
  static void SetPaused(const AudioSource& source, bool paused);
  static bool IsPlaying(const AudioSource& source);
  bool MakeRoomFor(AudioClip clip);

  static inline Audio* current = nullptr;

  AudioMixer mixer;
  std::unique_ptr<AudioDevice> device;
  std::vector<Voice> voices;
};

}  // namespace brumax
