#include "journeys/driver/fighter.h"

#include <cmath>

namespace brumax {
namespace {

Hands::Action Towards(int direction) {
  return direction < 0 ? Hands::Action::Left : Hands::Action::Right;
}

}  // namespace

Sight Fighter::FightUntil(const std::string& what, const Game::Condition& done, float seconds) {
  const Sight last = game.WaitFor(
      what,
      [&](const Sight& sight) {
        if (done(sight)) return true;
        Act(sight);
        return false;
      },
      seconds);
  Walk(0);
  return last;
}

void Fighter::Walk(int direction) {
  if (direction == walking) return;
  if (walking != 0) hands.Hold(Towards(walking), false);
  if (direction != 0) hands.Hold(Towards(direction), true);
  walking = direction;
}

bool Fighter::Dismiss(const Sight& sight) {
  for (const Sight::Widget& button : sight.buttons) {
    if (button.name != "Close" && !button.name.starts_with("Card")) continue;
    Walk(0);
    hands.Choose(button.name);
    return true;
  }
  return false;
}

void Fighter::MoveOn(const Sight& sight) {
  if (Dismiss(sight)) return;
  const Sight::Actor *way = sight.Tagged("Portal") ? sight.Tagged("Portal") : sight.Tagged("Goal"),
                     *player = sight.Player();
  const int direction = !way || !player ? 0 : way->x < player->x ? -1 : 1;
  // A control held down while a panel covered it does nothing; a thumb would lift and try again.
  const bool stuck = direction != 0 && direction == walking && player->x == lastX;
  if (player) lastX = player->x;
  Walk(stuck ? 0 : direction);
}

void Fighter::Act(const Sight& sight) {
  const Sight::Actor *player = sight.Player(), *enemy = sight.NearestEnemy();
  if (!player || !enemy) return atPeace(sight);
  if (!Dismiss(sight)) Engage(*player, enemy->x);
}

void Fighter::Engage(const Sight::Actor& player, float x) {
  // The monster's facing can't be seen, so it is told from the way it last moved.
  const float gap = x - player.x;
  const int towards = gap < 0 ? -1 : 1;
  if (walking != 0 && (player.x - lastX) * float(walking) > 0.05f) facing = walking;
  lastX = player.x;
  // Every step would take it past a target that it overlaps, which a blow finds either way.
  const bool mustTurn = facing != towards && std::abs(gap) > 0.8f;
  if (std::abs(gap) > reach || mustTurn) return Walk(towards);

  Walk(0);
  if (usesSpecial) hands.Press(Hands::Action::Special);
  hands.Press(Hands::Action::Attack);
}

}  // namespace brumax
