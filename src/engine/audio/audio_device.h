// The sound card, through OpenAL. The engine's own; the game goes through `Audio` and
// `AudioSource`.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace brumax {

class OggFile;

class AudioDevice {
 public:
  static constexpr int kLoopbackRate = 44100;

  // These give null if there is no such device.
  static std::unique_ptr<AudioDevice> OpenSpeakers();
  static std::unique_ptr<AudioDevice> OpenLoopback();
  ~AudioDevice();

  // On the loopback device: mixes the next stretch of interleaved stereo.
  void Render(std::span<float> samples);
  // The buffer that holds a whole clip, which is decoded on first use.
  unsigned BufferOf(AudioClip clip);

 private:
  AudioDevice() = default;
  static std::unique_ptr<AudioDevice> Open(void* handle, std::vector<int> attributes);

  // Opaque, because the versions of OpenAL name these types differently.
  void* handle = nullptr;
  void* context = nullptr;
  std::map<std::string_view, unsigned> buffers;
};

// One clip sounding on the device, from the first `Update` until it ends or this is destroyed.
class DeviceChannel {
 public:
  DeviceChannel(AudioDevice& device, AudioClip clip);
  DeviceChannel(const DeviceChannel&) = delete;
  ~DeviceChannel();

  struct Settings {
    float gain, pitch;
    bool loop, paused;
  };
  // Once a frame; this also keeps a stream fed.
  void Update(const Settings& settings);
  bool HasEnded() const;

 private:
  void Feed(bool loop);
  int Read(int property) const;

  unsigned source = 0;
  float balance = 1;
  std::unique_ptr<OggFile> stream;
  std::vector<unsigned> streamBuffers, idleBuffers;
};

}  // namespace brumax
