// A special that strikes all that its collider touches, once each time it is shown: minions die
// outright, and the boss takes threefold damage and is stunned. Only the owner's copy strikes.
#pragma once

#include "engine/core/layer_mask.h"
#include "engine/physics/collider.h"

namespace brumax {

class MP_ZorvathBeam : public Component {
 public:
  float damage = 0;
  LayerMask attackMask;
  bool friendlyAttack = false;
  int maxHit = 16;
  Ref<Collider> beamCollider;

  void BeamFilter();
  void ToggleFriendlyAttack(bool state) { friendlyAttack = state; }

 private:
  void OnEnable() override { BeamFilter(); }
};

}  // namespace brumax
