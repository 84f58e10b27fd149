/*
 * Plays clips through OpenAL: effects from whole buffers shared by name, music from a queue of
 * small buffers refilled as they are used up. A `DeviceChannel` owns one source, and its `Update`
 * must keep being called for a stream to continue. Channels must be destroyed before their device,
 * whose destructor deletes the shared buffers and the context.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/ogg_file.h"

namespace brumax {
namespace {

// A stream is fed by the frame loop, so it holds enough to play through the loading of a scene.
constexpr int kStreamBuffers = 8, kStreamFrames = 11025;
// OpenAL spreads a mono clip over both speakers at this much of its level.
constexpr float kCentreGain = 0.5957f;
// OpenAL caps a source's gain at 1 by default, which would undo both the mono correction and
// volumes above 0 decibels.
constexpr float kMaxGain = 16;

void Upload(ALuint buffer, const OggFile& file, std::span<const int16_t> samples) {
  // OpenAL copies the samples, so the caller may free them at once.
  alBufferData(buffer, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               ALsizei(samples.size_bytes()), file.Rate());
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
  return Open(alcOpenDevice(nullptr), {});
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  return Open(alcLoopbackOpenDeviceSOFT(nullptr),
              {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
               ALC_FREQUENCY, kLoopbackRate});
}

std::unique_ptr<AudioDevice> AudioDevice::Open(void* handle, std::vector<int> attributes) {
  if (!handle) return nullptr;
  std::unique_ptr<AudioDevice> device(new AudioDevice);
  // Stored before anything can fail, so that an early return closes the device through the
  // destructor.
  device->handle = handle;
  // The limiter keeps a crowded fight from clipping; head-related filtering is for 3D sound.
  attributes.insert(attributes.end(),
                    {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
  // The attributes are pairs ended by the 0 added above, so callers pass theirs without one.
  ALCcontext* context = alcCreateContext(static_cast<ALCdevice*>(handle), attributes.data());
  device->context = context;
  if (!context || !alcMakeContextCurrent(context)) return nullptr;
  return device;
}

AudioDevice::~AudioDevice() {
  // Buffers need the context to be current, a context must be released before it is destroyed, and
  // a device can't be closed while it still has contexts or buffers.
  for (const auto& [name, buffer] : buffers) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  if (context) alcDestroyContext(static_cast<ALCcontext*>(context));
  alcCloseDevice(static_cast<ALCdevice*>(handle));
}

void AudioDevice::Render(std::span<float> samples) {
  // The count is in stereo frames: 44100 floats are 22050 frames.
  alcRenderSamplesSOFT(static_cast<ALCdevice*>(handle), samples.data(),
                       ALCsizei(samples.size() / 2));
}

unsigned AudioDevice::BufferOf(AudioClip clip) {
  if (const auto found = buffers.find(clip.Name()); found != buffers.end()) return found->second;
  OggFile file(clip.Name());
  std::vector<int16_t> samples(size_t(file.Frames() * file.Channels()));
  // Cut down to what was really decoded, in case the file yields less than it announces.
  samples.resize(file.Read(samples));
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  Upload(buffer, file, samples);
  // The key is a view of the name, which `AudioClip` keeps for the whole run.
  return buffers[clip.Name()] = buffer;
}

DeviceChannel::DeviceChannel(AudioDevice& device, AudioClip clip) {
  ALint channels = 0;
  ALuint whole = 0;
  if (clip.IsMusic()) {
    stream = std::make_unique<OggFile>(clip.Name());
    channels = stream->Channels();
    // At 44100 Hz a buffer holds a quarter of a second and all eight hold 2 seconds, or 1 second
    // at pitch 2.
    streamBuffers.resize(kStreamBuffers);
    alGenBuffers(kStreamBuffers, streamBuffers.data());
    idleBuffers = streamBuffers;
  } else {
    whole = device.BufferOf(clip);
    alGetBufferi(whole, AL_CHANNELS, &channels);
  }
  // About 1.68, which brings a mono clip back to its own level.
  if (channels == 1) balance = 1 / kCentreGain;
  alGenSources(1, &source);
  // For music this is 0, no buffer, which leaves the source free to take a queue.
  alSourcei(source, AL_BUFFER, ALint(whole));
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  alSourcef(source, AL_MAX_GAIN, kMaxGain);
}

DeviceChannel::~DeviceChannel() {
  // The source goes first, since a buffer that is still attached or queued can't be deleted.
  alDeleteSources(1, &source);
  alDeleteBuffers(ALsizei(streamBuffers.size()), streamBuffers.data());
}

void DeviceChannel::Update(const Settings& settings) {
  alSourcef(source, AL_GAIN, settings.gain * balance);
  alSourcef(source, AL_PITCH, settings.pitch);
  // Read before feeding: a stream that stops after it was fed would replay its old buffers.
  const int state = Read(AL_SOURCE_STATE);
  if (stream) {
    Feed(settings.loop);
  } else {
    // Set on a stream, this flag would repeat the queued buffers, so `Feed` loops by rewinding the
    // file instead.
    alSourcei(source, AL_LOOPING, settings.loop);
  }
  // A stream that stopped but has buffers after feeding merely starved, and is started again. At
  // its real end nothing new is queued, so it stays stopped.
  const bool ranDry = state == AL_STOPPED && stream && Read(AL_BUFFERS_QUEUED) > 0;
  if (settings.paused) {
    // A source that hasn't started yet is left alone, and begins once the pause is lifted.
    if (state == AL_PLAYING) alSourcePause(source);
  } else if (state == AL_INITIAL || state == AL_PAUSED || ranDry) {
    alSourcePlay(source);
  }
}

// A new or paused source is in another state, so it doesn't count as ended.
bool DeviceChannel::HasEnded() const { return Read(AL_SOURCE_STATE) == AL_STOPPED; }

void DeviceChannel::Feed(bool loop) {
  for (int played = Read(AL_BUFFERS_PROCESSED); played > 0; --played) {
    // OpenAL writes the name of the freed buffer into the new element.
    alSourceUnqueueBuffers(source, 1, &idleBuffers.emplace_back());
  }
  while (!idleBuffers.empty()) {
    std::vector<int16_t> samples(size_t(kStreamFrames * stream->Channels()));
    size_t count = stream->Read(samples);
    if (count == 0 && loop) {
      stream->Rewind();
      count = stream->Read(samples);
    }
    // Still nothing after a rewind means an empty file; returning here avoids an endless loop. The
    // idle buffers are kept for later calls.
    if (count == 0) return;
    Upload(idleBuffers.back(), *stream, std::span(samples).first(count));
    alSourceQueueBuffers(source, 1, &idleBuffers.back());
    idleBuffers.pop_back();
  }
}

int DeviceChannel::Read(int property) const {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

}  // namespace brumax
