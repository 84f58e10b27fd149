// What a game accepts from the other players. The server knows no game, so each client holds
// every call, spawn and scene load against these lists and drops whatever doesn't fit.
#pragma once

#include "engine/core/template.h"
#include "engine/rooms/room_types.h"

namespace brumax {

enum class SentBy { Anyone, Owner, Master };

enum class ValueKind {
  Flag,
  Count,     // An int from 0, small enough to be added to another.
  Amount,    // A float from 0.
  Fraction,  // A float from 0 to 1.
  Sign,      // The float 1 or -1.
  Place,     // A point within kMaxCoordinate of the origin.
};

inline constexpr float kMaxCoordinate = 10'000;

struct CallRule {
  std::string_view name;
  SentBy sender = SentBy::Anyone;
  std::vector<ValueKind> arguments;
};

struct SpawnRule {
  Template recipe;  // Its root object has a NetworkView.
  SentBy sender = SentBy::Anyone;
  std::vector<ValueKind> data;
  // Above 0, the serial that the view of such an object always has, and that no other template
  // may take. So a player has at most one object of all the templates that share a serial.
  int serial = 0;
  // How many of one player's objects of this template there may be at once.
  int most = kViewIdsPerPlayer;
};

struct NetworkRules {
  std::vector<CallRule> calls;
  std::vector<std::string_view> scenes;
};

bool IsPlace(Vec2 point);
bool Fits(const NetValues& values, const std::vector<ValueKind>& kinds);

}  // namespace brumax
