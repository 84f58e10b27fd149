// The three ways to work a battle's controls.
#pragma once

#include <map>

#include "journeys/driver/game.h"

namespace brumax {

class Hands {
 public:
  enum class Kind { Keyboard, Gamepad, Thumbs };
  enum class Action { Left, Right, Jump, Attack, Special };

  Hands(Game& game, Kind kind) : game(game), kind(kind) {}

  // How long `Press` holds a control; at least a frame.
  float pressSeconds = 0;

  void Hold(Action action, bool down);
  // Down for `pressSeconds`.
  void Press(Action action);
  // Taps the widget; a gamepad presses whichever has the focus instead.
  void Choose(const std::string& widget);

 private:
  void Touch(const char* widget, int finger, bool down);

  Game& game;
  Kind kind;
  std::map<std::string, Sight::Widget> places;
};

}  // namespace brumax
