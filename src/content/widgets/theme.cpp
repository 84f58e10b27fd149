/*
 * Turns a part's name or a button's tone into the sprite that draws it, from one of two sheets.
 */
#include "content/widgets/theme.h"

#include <string>

namespace brumax {

const Sprite* Theme::Kit(std::string_view part) {
  if (part == "glow" || part == "rays" || part == "streak") {
    return Sprites::Get("ui/glows#" + std::string(part));
  }
  return Sprites::Get("ui/kit#" + std::string(part));
}

const Sprite* ButtonSprite(Tone tone) {
  // In the order of Tone, whose value is the index.
  constexpr const char* kParts[] = {"button_primary", "button_secondary", "button_confirm",
                                    "button_danger", "button_info"};
  return Theme::Kit(kParts[int(tone)]);
}

}  // namespace brumax
