/*
 * Stores three volumes in decibels and turns them into one factor for music or effects, which
 * `Audio::Update` reads afresh for each voice it can hear.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace brumax {
namespace {

// The order must match `kNames`, since both index `volumes`.
enum Parameter { kMaster, kMusic, kSfx };
constexpr std::array<std::string_view, 3> kNames = {"MasterVolume", "MusicVolume", "SfxVolume"};

// An unknown name gives 3, the size of the array, which callers must check.
size_t IndexOf(std::string_view name) { return std::ranges::find(kNames, name) - kNames.begin(); }

float ToFactor(float decibels) {
  // -20 gives 0.1 and 20 gives 10, while -80 gives exactly 0 instead of 0.0001.
  return decibels > AudioMixer::kSilent ? std::pow(10.f, decibels / 20) : 0;
}

}  // namespace

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  const size_t index = IndexOf(parameter);
  if (index == kNames.size()) {
    Log::Warning("The mixer has no parameter {}", parameter);
    return false;
  }
  volumes[index] = std::clamp(decibels, kSilent, kLoudest);
  return true;
}

float AudioMixer::GetFloat(std::string_view parameter) const {
  const size_t index = IndexOf(parameter);
  return index < kNames.size() ? volumes[index] : 0;
}

float AudioMixer::Gain(bool music) const {
  // Multiplying factors adds decibels: master at -20 and music at 20 give 0.1 * 10 = 1.
  return ToFactor(volumes[kMaster]) * ToFactor(volumes[music ? kMusic : kSfx]);
}

}  // namespace brumax
