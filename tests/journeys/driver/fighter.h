// A simple player: it walks to the nearest enemy and attacks, and never dodges.
#pragma once

#include "journeys/driver/hands.h"

namespace brumax {

class Fighter {
 public:
  explicit Fighter(Game& game, Hands::Kind kind = Hands::Kind::Keyboard)
      : hands(game, kind), game(game) {}
  Fighter(const Fighter&) = delete;
  Fighter& operator=(const Fighter&) = delete;

  Hands hands;

  // Attacks from this far, centre to centre.
  float reach = 6.5f;
  bool usesSpecial = true;
  // What it does while no enemy is about. By default it closes pop-ups, takes the first card and
  // walks to the portal or the goal.
  std::function<void(const Sight&)> atPeace = [this](const Sight& sight) { MoveOn(sight); };

  // Plays for up to `seconds`, and throws if `done` doesn't come true.
  Sight FightUntil(const std::string& what, const Game::Condition& done, float seconds = 300);

  // One decision, for a journey that lets the time pass itself.
  void Act(const Sight& sight);
  // Holds the control for that direction (-1, 0 or 1).
  void Walk(int direction);
  void MoveOn(const Sight& sight);
  // One move against whatever stands at `x`: a step towards it, or a blow.
  void Engage(const Sight::Actor& player, float x);
  // Closes a dialogue or an advertisement, or picks a card. False if there was none.
  bool Dismiss(const Sight& sight);

 private:
  Game& game;
  int walking = 0, facing = 0;
  float lastX = 0;
};

}  // namespace brumax
