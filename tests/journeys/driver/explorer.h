// A player for stages with terrain. It knows no stage by heart: it heads right, jumps what it sees,
// waits for platforms, and fights whatever is on its own floor. It never dodges.
#pragma once

#include <string>
#include <vector>

#include "journeys/driver/fighter.h"

namespace brumax {

class Explorer {
 public:
  explicit Explorer(Game& game);

  // Plays for up to `seconds`, and throws if `done` doesn't come true or the monster dies.
  Sight ExploreUntil(const std::string& what, const Game::Condition& done, float seconds = 240);

  struct Solid {
    std::string kind;
    float left = 0, right = 0, bottom = 0, top = 0;
    bool operator==(const Solid&) const = default;
  };

 private:
  void Act(const Sight& sight);
  // The run of level ground under the monster; nothing in mid-air.
  std::optional<Solid> Floor(const Solid& self) const;
  bool Fight(const Sight& sight, const Solid& self, const Solid& floor);
  void Travel(const Solid& self, const Solid& floor);
  // Walks on until the front foot that it is drawn with is over the edge, and jumps at once.
  void JumpFromTheEdge(float edge);
  void Jump();

  Game& game;
  Fighter fighter;
  std::vector<Solid> solids, before;
  // Of its last target.
  float side = 1;
};

}  // namespace brumax
