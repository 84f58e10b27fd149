// A baked sound, by name: "sound/jump", "music/menu". Cheap to copy; a default-made one is empty
// and plays nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brumax {

class AudioClip {
 public:
  AudioClip() = default;
  // Throws `AssetError` for a missing or broken file, with or without a sound device.
  explicit AudioClip(std::string_view name);
  // "sound/hit" gives "sound/hit_1", "sound/hit_2"...; a sound without variants gives itself.
  static std::vector<AudioClip> Variants(std::string_view name);

  explicit operator bool() const { return facts != nullptr; }
  bool operator==(const AudioClip&) const = default;

  std::string_view Name() const { return facts ? facts->name : std::string_view(); }
  // In seconds.
  float Length() const { return facts ? facts->length : 0; }
  // Music is streamed from its file, and follows the music volume instead of the effects'.
  bool IsMusic() const { return Name().starts_with("music/"); }

 private:
  struct Facts {
    std::string name;
    float length;
  };
  const Facts* facts = nullptr;
};

}  // namespace brumax
