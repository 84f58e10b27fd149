/*
 * Carries out the same five actions by keyboard, gamepad or touch, so that a journey can be played
 * with each. Press is Hold, some time, and Hold again, and Hold picks the command that suits the
 * kind of control.
 */
#include "journeys/driver/hands.h"

#include <fmt/core.h>

#include <array>

namespace brumax {
namespace {

struct Binding {
  const char *key, *padButton, *widget;
};

// Hold uses the Action as an index, so the order must match that enum. A null padButton marks a
// movement, which a gamepad makes with its stick.
constexpr std::array<Binding, 5> kBindings{{{"a", nullptr, "Left"},
                                            {"d", nullptr, "Right"},
                                            {"space", "buttonSouth", "Jump"},
                                            {"q", "rightShoulder", "Attack"},
                                            {"e", "leftShoulder", "Special"}}};

}  // namespace

void Hands::Hold(Action action, bool down) {
  const Binding& binding = kBindings[size_t(action)];
  const bool moves = !binding.padButton;
  if (kind == Kind::Keyboard) return game.Key(binding.key, down);
  // Movement has a finger of its own, so an attack doesn't lift the one that walks.
  if (kind == Kind::Thumbs) return Touch(binding.widget, moves ? 0 : 1, down);
  if (!moves) return game.Key(binding.padButton, down);
  game.Do(fmt::format("stick {} 0", !down ? 0 : action == Action::Left ? -1 : 1));
}

void Hands::Press(Action action) {
  Hold(action, true);
  game.Pass(pressSeconds);
  Hold(action, false);
}

void Hands::Choose(const std::string& widget) {
  if (kind != Kind::Gamepad) return void(game.Try("tap " + widget));
  game.Press("buttonSouth");
}

void Hands::Touch(const char* widget, int finger, bool down) {
  // A place is looked up once and then reused, which spares a look for each later touch.
  if (!places.contains(widget)) {
    const Sight sight = game.Look();
    if (!sight.Button(widget)) return;  // covered for now, so a thumb would do nothing either
    places[widget] = *sight.Button(widget);
  }
  const Sight::Widget& place = places[widget];
  game.Touch(finger, down ? "down" : "up", place.CenterX(), place.CenterY());
}

}  // namespace brumax
