// A special that sends a pooled effect off the way the monster faces, and the ground wave it sends.
#pragma once

#include "engine/core/layer_mask.h"
#include "engine/core/template.h"

namespace brumax {

class BramokSpecial : public Component {
 public:
  // Made to run to the right. It deals the damage, and returns to the pool by itself.
  Template bramokSpecialVfx;

  void OnEnable() override;
};

// Deals the special hit, once each, to whatever its front passes on the way along its x axis.
class GroundWave : public Component {
 public:
  LayerMask attackMask;
  float length = 0, height = 0, speed = 0;

  void OnEnable() override { StartRoutine(Roll()); }

 private:
  Routine Roll();
};

}  // namespace brumax
