#pragma once

#include "engine/core/game_object.h"

namespace brumax {

// Keeps a prop or an effect from standing dead still. It owns its object's local placement, so it
// belongs on a child that only carries the picture.
class IdleMotion : public Component {
 public:
  // Seconds for one cycle, and where in the cycle it starts (0..1).
  float period = 1, phase = 0;
  // The radii of an ellipse to go round.
  Vec2 orbit;
  // The share by which each axis swells and shrinks.
  Vec2 pulse;
  // Degrees: rocked to and fro, and turned in each cycle.
  float rock = 0, spin = 0;
  // Whenever it is shown it grows from this share of its size, for `growTime` seconds.
  Vec2 growFrom{1, 1};
  float growTime = 0.15f;

  void OnCreate() override;
  void OnEnable() override;
  void OnLateFrame() override;

 private:
  Vec2 restPosition, restScale;
  double shownAt = 0;
};

}  // namespace brumax
