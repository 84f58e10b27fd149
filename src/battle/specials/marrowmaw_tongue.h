// A special on an object with a line: the tongue shoots out when it is activated, kills any grunt
// it touches, and drags its catch in when it is deactivated.
#pragma once

#include "battle/specials/pulling_special.h"
#include "engine/core/layer_mask.h"

namespace brumax {

class MarrowmawTongue : public PullingSpecial {
 public:
  int maxHit = 0;
  LayerMask attackMask;
  Ref<Collider> beamCollider;
  // Seconds out, and again back.
  float animationDuration = 0;
  // The tip at full stretch, in the line's space.
  Vec3 longestLenght;

  void BeamFilter();
  // Goes on to retract it.
  Routine AnimateTongueForward();
  Routine AnimateTongueBackWards();

  void OnEnable() override;
  void OnDisable() override { PullEnemy(); }
};

}  // namespace brumax
