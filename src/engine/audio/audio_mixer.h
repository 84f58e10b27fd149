// The player's volumes: "MasterVolume", "MusicVolume" and "SfxVolume", in decibels. They start at
// 0, apply at once to whatever is playing, and last until the game quits.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/ref.h"

namespace brumax {

class AudioMixer : public Object {
 public:
  // Volumes are held to this range; the lowest is silence.
  static constexpr float kSilent = -80, kLoudest = 20;

  // False, with a warning, for a parameter that doesn't exist.
  bool SetFloat(std::string_view parameter, float decibels);
  // 0 for a parameter that doesn't exist.
  float GetFloat(std::string_view parameter) const;

  // The factor that the volumes put on music, or on effects.
  float Gain(bool music) const;

 private:
  std::array<float, 3> volumes{};
};

}  // namespace brumax
