/*
 * Looks up each clip's name and length once and hands out pointers to that shared record.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/core.h>

#include <map>

#include "engine/audio/ogg_file.h"
#include "engine/core/assets.h"

namespace brumax {

AudioClip::AudioClip(std::string_view name) {
  // Map nodes never move, so pointers and names stay valid, and equal names compare equal by
  // pointer. A file that throws leaves no entry.
  static std::map<std::string, Facts, std::less<>> known;
  auto found = known.find(name);
  if (found == known.end()) {
    found = known.emplace(name, Facts{std::string(name), OggFile(name).Seconds()}).first;
  }
  facts = &found->second;
}

std::vector<AudioClip> AudioClip::Variants(std::string_view name) {
  std::vector<AudioClip> clips;
  // Numbering stops at the first gap: with _1, _2 and _4 there are two variants.
  while (Assets::Exists(fmt::format("{}_{}.ogg", name, clips.size() + 1))) {
    clips.push_back(AudioClip(fmt::format("{}_{}", name, clips.size() + 1)));
  }
  if (clips.empty()) clips.emplace_back(name);
  return clips;
}

}  // namespace brumax
