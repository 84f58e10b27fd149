/*
 * Turns the answer to a look into a Sight and searches it. The searches return pointers into that
 * Sight, null if nothing fits, so it has to outlive them.
 */
#include "journeys/driver/sight.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace brumax {

// A key that the answer leaves out keeps its member's default instead of throwing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Sight::Widget, name, caption, x, y, w, h)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Sight::Area, left, right, bottom, top)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Sight::Actor, name, tag, x, y, health, maxHealth,
                                                figure, feet, onScreen)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Sight, scene, timeScale, errors, texts, buttons,
                                                actors)

Sight Sight::Parse(const std::string& answer) { return nlohmann::json::parse(answer); }

bool Sight::Shows(std::string_view part) const {
  return std::ranges::any_of(texts, [part](const auto& t) { return t.find(part) != t.npos; });
}

// The name or the caption will do, and the first match in the list wins.
const Sight::Widget* Sight::Button(std::string_view name) const {
  for (const Widget& button : buttons) {
    if (button.name == name || button.caption == name) return &button;
  }
  return nullptr;
}

const Sight::Actor* Sight::Tagged(std::string_view tag) const {
  const auto found = std::ranges::find(actors, tag, &Actor::tag);
  return found == actors.end() ? nullptr : &*found;
}

// Distance is only along x, and counts from 0 if there is no player. For a player at 5, an enemy
// at 2 is nearer than one at 9, and of two equally near the first listed is kept.
const Sight::Actor* Sight::NearestEnemy() const {
  const float from = Player() ? Player()->x : 0;
  const Actor* nearest = nullptr;
  for (const Actor& actor : actors) {
    if (actor.tag != "Enemy" || actor.health <= 0) continue;
    if (!nearest || std::abs(actor.x - from) < std::abs(nearest->x - from)) nearest = &actor;
  }
  return nearest;
}

// Ends up in the messages of failed waits, so it shows what was on the screen at that moment.
std::string Sight::Describe() const {
  std::string text = fmt::format("scene {}\ntexts: {}\nbuttons:", scene, fmt::join(texts, " | "));
  for (const Widget& button : buttons) text += " " + button.name;
  for (const Actor& a : actors) {
    text += fmt::format("\n{} at {:.1f}, {:.1f}, health {}", a.name, a.x, a.y, a.health);
  }
  return text;
}

}  // namespace brumax
