/*
 * Keeps a list of voices, oldest first, each with its own clock and, if it can be heard, a device
 * channel. `Start` adds a voice, and `Update` passes its settings to the channel, advances the
 * clock and removes finished voices. The static calls use `current` unchecked, so an `Audio` must
 * exist when they are made.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace brumax {
namespace {

constexpr int kMaxOneShots = 48, kMaxOfOneClip = 4;
constexpr float kMinPitch = 0.05f;

}  // namespace

struct Audio::Voice {
  AudioClip clip;
  float volume, pitch;
  Ref<const AudioSource> source;
  bool follows;
  bool loop = false, paused = false;
  // How far into the clip it is by the frame clock, which is what the game is told.
  float position = 0;
  std::unique_ptr<DeviceChannel> channel;

  bool IsOver() const { return !loop && position >= clip.Length(); }
  // A beam's hum shouldn't drone on under the pause menu.
  bool IsHeld() const { return paused || (loop && !clip.IsMusic() && Time::Scale() == 0); }
  bool IsPlaying() const { return !IsOver() && !IsHeld(); }
};

Audio::Audio(bool openSpeakers) {
  current = this;
  if (!openSpeakers) return;
  device = AudioDevice::OpenSpeakers();
  if (!device) Log::Warning("There is no sound device; the game will be silent");
}

// The voices are declared after the device and so destroyed before it, which their channels need
// to release their OpenAL sources.
Audio::~Audio() { current = nullptr; }

void Audio::Play(AudioClip clip, float volume, float pitch) {
  Start(clip, volume, pitch, nullptr, false);
}

std::vector<std::string_view> Audio::Playing() {
  std::vector<std::string_view> names;
  for (const Voice& voice : current->voices) {
    if (voice.IsPlaying()) names.push_back(voice.clip.Name());
  }
  return names;
}

bool Audio::UseLoopback() {
  // Channels must go while their device still exists. The voices stay and run on silently.
  for (Voice& voice : current->voices) voice.channel.reset();
  // Closed before the new one opens: the destructor clears the current OpenAL context, and would
  // otherwise clear the new device's.
  current->device.reset();
  current->device = AudioDevice::OpenLoopback();
  return current->device != nullptr;
}

std::vector<float> Audio::Capture(float seconds) {
  // Two samples a frame: half a second gives 22050 frames, or 44100 floats. Without a device they
  // stay 0.
  std::vector<float> samples(2 * size_t(std::lround(seconds * AudioDevice::kLoopbackRate)));
  if (current->device) current->device->Render(samples);
  return samples;
}

void Audio::Update() {
  for (Voice& voice : voices) {
    if (voice.follows && voice.source) {
      voice.volume = voice.source->volume;
      voice.pitch = voice.source->pitch;
      // A clip that has already run out is not revived by turning its loop flag on late.
      voice.loop = voice.source->loop && !voice.IsOver();
    }
    // At a pitch of 0 the clock would stand still and the voice never end; at the floor, a clip of
    // 1 second takes 20.
    const float pitch = std::max(voice.pitch, kMinPitch);
    if (voice.channel) {
      const float gain = std::max(voice.volume, 0.f) * mixer.Gain(voice.clip.IsMusic());
      voice.channel->Update({gain, pitch, voice.loop, voice.IsHeld()});
    }
    if (!voice.IsHeld()) voice.position += Time::UnscaledDelta() * pitch;
    // On a clip of 2 seconds, 2.03 wraps to 0.03.
    if (voice.loop) voice.position = std::fmod(voice.position, voice.clip.Length());
  }
  std::erase_if(voices, [](const Voice& voice) {
    // The frame clock and the device may drift apart, so a voice with a channel waits for both,
    // lest its tail be cut off.
    return voice.IsOver() && (!voice.channel || voice.channel->HasEnded());
  });
}

void Audio::Start(AudioClip clip, float volume, float pitch, const AudioSource* source,
                  bool follows) {
  if (!clip) return;
  Voice voice{clip, volume, pitch, source, follows};
  // A source's own clip bypasses the limits. A one-shot that is refused still becomes a voice,
  // only without a channel.
  if (current->device && (follows || current->MakeRoomFor(clip))) {
    voice.channel = std::make_unique<DeviceChannel>(*current->device, clip);
  }
  current->voices.push_back(std::move(voice));
}

// Twenty coins picked up together would add up to one deafening coin. So a clip is heard once
// however often a frame starts it, and beyond the limits the oldest one-shot gives way.
bool Audio::MakeRoomFor(AudioClip clip) {
  Voice *oldest = nullptr, *oldestAlike = nullptr;
  int heard = 0, alike = 0;
  for (Voice& voice : voices) {
    if (!voice.channel || voice.follows) continue;
    // Voices are added at the end, so the first one met is the oldest.
    if (heard++ == 0) oldest = &voice;
    if (voice.clip != clip) continue;
    // Position 0 means that no `Update` has advanced it yet, so it was started in this same frame.
    // A paused one may stand at 0 for longer and doesn't count.
    if (voice.position == 0 && !voice.paused) return false;
    if (alike++ == 0) oldestAlike = &voice;
  }
  if (alike >= kMaxOfOneClip) {
    // Only the channel goes; the voice is still timed and listed by `Playing`. This also frees a
    // place under the overall limit, so one removal is enough.
    oldestAlike->channel.reset();
  } else if (heard >= kMaxOneShots) {
    oldest->channel.reset();
  }
  return true;
}

void Audio::Stop(const AudioSource& source, bool oneShotsToo) {
  std::erase_if(current->voices, [&](const Voice& voice) {
    // Nothing could resume a paused one-shot once its source has gone.
    return voice.source == &source && (oneShotsToo || voice.follows || voice.paused);
  });
}

void Audio::SetPaused(const AudioSource& source, bool paused) {
  for (Voice& voice : current->voices) {
    // The device hears of this at the next `Update`.
    if (voice.source == &source) voice.paused = paused;
  }
}

bool Audio::IsPlaying(const AudioSource& source) {
  return std::ranges::any_of(current->voices, [&](const Voice& voice) {
    // Unlike `Voice::IsHeld`, this leaves out the time scale: a loop silenced by a scale of 0
    // still counts as playing.
    return voice.source == &source && !voice.IsOver() && !voice.paused;
  });
}

}  // namespace brumax
