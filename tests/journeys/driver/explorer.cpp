/*
 * Plays a stage by deciding afresh at each look. ExploreUntil tests the goal, closes pop-ups and
 * otherwise calls Act, which fetches the terrain and chooses one thing: fight, jump a door, or
 * travel right. Floor comes first, since both Fight and Travel measure from the ground under the
 * monster. The terrain of the look before is kept too, because comparing the two is how a moving
 * platform is told from a still one.
 */
#include "journeys/driver/explorer.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace brumax {

// This variant throws if the terrain answer lacks one of these keys.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Explorer::Solid, kind, left, right, bottom, top)

namespace {

// Tops within kLevel of each other count as one floor, and pieces up to kSeam apart as joined.
constexpr float kLevel = 0.3f, kSeam = 0.3f;
constexpr float kNotice = 9, kDoorHeight = 18;
// The furthest that it jumps, and how near a moving platform has to come.
constexpr float kLongJump = 6.2f, kDocked = 1.5f;
// From this far, with its box's front, it goes frame by frame, to jump just as the front foot that
// is drawn reaches the edge; a step up it jumps from further back.
constexpr float kApproach = 2.5f, kStepUp = 1.5f;
constexpr int kFramesToTheEdge = 90;
constexpr float kReach = 5.5f, kReachBeyondBox = 2.9f;

}  // namespace

Explorer::Explorer(Game& game) : game(game), fighter(game) {}

Sight Explorer::ExploreUntil(const std::string& what, const Game::Condition& done, float seconds) {
  const auto play = [&](const Sight& sight) {
    // The goal is tested first, so a goal that itself shows a Restart button is met and doesn't
    // throw.
    if (done(sight)) return true;
    if (sight.Button("Restart")) throw std::runtime_error("Fell on the way\n" + sight.Describe());
    if (sight.Player() && !fighter.Dismiss(sight)) Act(sight);
    return false;
  };
  const Sight last = game.WaitFor(what, play, seconds);
  fighter.Walk(0);
  return last;
}

void Explorer::Act(const Sight& sight) {
  // On the first call nothing came before, so Travel takes every piece of ground for a moving one
  // until the next look.
  before = std::exchange(
      solids, nlohmann::json::parse(game.Do("terrain"))["solids"].get<std::vector<Solid>>());
  // The first solid is the monster's own box. A box 6 wide gives a reach of 5.9 below, while one 5
  // wide keeps 5.5.
  const Solid self = solids.at(0);
  // A breakable as wide as a barricade stops a wide monster further off.
  fighter.reach = std::max(kReach, (self.right - self.left) / 2 + kReachBeyondBox);
  const std::optional<Solid> floor = Floor(self);
  // In mid-air there is no floor and nothing is decided, so the direction held at the jump stays
  // held.
  if (!floor || Fight(sight, self, *floor)) return;
  const auto isDoorAhead = [&](const Solid& s) {
    return s.kind == "wall" && std::abs(s.left - self.right) < 2;
  };
  if (sight.Shows("Jump onto the plate") && std::ranges::any_of(solids, isDoorAhead)) return Jump();
  Travel(self, *floor);
}

// Starts from the piece under the monster and passes over the solids until a pass adds nothing,
// because they may come in any order. For a monster at 4 to 6 with 10 to 20 listed before 0 to 10,
// the first pass takes only 0 to 10 and the second joins 10 to 20.
std::optional<Explorer::Solid> Explorer::Floor(const Solid& self) const {
  Solid floor{"", self.right, self.left, 0, self.bottom};
  bool found = false;
  for (bool grew = true; std::exchange(grew, false);) {
    for (const Solid& s : solids) {
      if (s.kind != "ground" || std::abs(s.top - floor.top) > kLevel) continue;
      const Solid& span = found ? floor : self;
      if (s.left > span.right + kSeam || s.right < span.left - kSeam) continue;
      // Without this, a piece already covered would count as growth in every pass, and the loop
      // would never end.
      if (found && s.left >= floor.left && s.right <= floor.right) continue;
      floor.left = found ? std::min(floor.left, s.left) : s.left;
      floor.right = found ? std::max(floor.right, s.right) : s.right;
      found = grew = true;
    }
  }
  return found ? std::optional(floor) : std::nullopt;
}

// Walls narrow the stretch in which a target counts. The nearest wall ahead also settles shutIn:
// one more than 9 and less than 27 high is a door, and then everything up to it must be fought,
// however far off.
bool Explorer::Fight(const Sight& sight, const Solid& self, const Solid& floor) {
  const float x = sight.Player()->x;
  float from = sight.Shows("avalanche") ? x : floor.left, to = floor.right;
  bool shutIn = false;
  for (const Solid& s : solids) {
    if (s.kind != "wall" || s.left > floor.right) continue;
    if (s.right < x) from = std::max(from, s.right);
    if (s.left < x || s.right > to) continue;
    to = s.right;
    // The wall at a stage's end is taller still.
    shutIn = std::abs(s.top - s.bottom - kDoorHeight) < kDoorHeight / 2;
  }

  // Between two enemies it would otherwise turn to and fro for ever.
  const float favoured = x + 2 * side;
  std::optional<float> nearest;
  const auto consider = [&](float atX, float atY, float behind) {
    const bool near = atX - x < kNotice && x - atX < behind;
    if (std::abs(atY - self.bottom) > 1 || atX < from || atX > to || !(near || shutIn)) return;
    // With x at 10 and side 1, favoured is 12, so an enemy at 14 is chosen over one at 7, though
    // that one is closer.
    if (!nearest || std::abs(atX - favoured) < std::abs(*nearest - favoured)) nearest = atX;
  };
  for (const Sight::Actor& actor : sight.actors) {
    if (actor.tag == "Enemy" && actor.health > 0) consider(actor.x, actor.y, kNotice);
  }
  for (const Solid& s : solids) {
    // With 0 for behind, a prop that has been passed is left alone unless a door shuts the monster
    // in.
    if (s.kind == "prop") consider((s.left + s.right) / 2, s.bottom, 0);
  }
  if (!nearest) return false;
  side = *nearest < x ? -1 : 1;
  fighter.Engage(*sight.Player(), *nearest);
  return true;
}

void Explorer::Travel(const Solid& self, const Solid& floor) {
  const Solid* next = nullptr;
  for (const Solid& s : solids) {
    const bool beyond = s.kind == "ground" && s.left > floor.right - kSeam && s.top > -2;
    if (beyond && (!next || s.left < next->left)) next = &s;
  }
  const float toEdge = floor.right - self.right;
  if (toEdge > kApproach) return fighter.Walk(1);
  if (!next) return fighter.Walk(0);

  const float gap = next->left - floor.right, rise = next->top - floor.top;
  // A piece that isn't exactly as it was at the last look is moving, so it is boarded only while
  // it is close and nearly level.
  if (std::ranges::count(before, *next) == 0) {
    return gap < kDocked && std::abs(rise) < 0.8f ? Jump() : fighter.Walk(0);
  }
  if (gap > kLongJump || rise > 3.6f) return fighter.Walk(0);
  if (gap >= kDocked) return JumpFromTheEdge(floor.right);
  // A lower piece that adjoins is simply walked onto. With no gap and a rise of 1, it walks on at
  // 2 from the edge and jumps at 1.5.
  const bool dropsDown = gap < kSeam && rise < 0;
  !dropsDown&& toEdge <= kStepUp ? Jump() : fighter.Walk(1);
}

// Looks after every single frame, since the usual pause between looks would overshoot the edge.
// The limit on frames hands control back if something blocks the way.
void Explorer::JumpFromTheEdge(float edge) {
  fighter.Walk(1);
  for (int frame = 0; frame < kFramesToTheEdge; ++frame) {
    const Sight sight = game.Look();
    if (!sight.Player()) return;
    if (sight.Player()->feet.right >= edge) return Jump();
    game.Step(1);
  }
}

void Explorer::Jump() {
  // Walking stays on after the press, which carries the jump forwards.
  fighter.Walk(1);
  fighter.hands.Press(Hands::Action::Jump);
}

}  // namespace brumax
