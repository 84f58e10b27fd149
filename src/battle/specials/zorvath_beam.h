// A special that strikes what its collider covers when it is activated, and perhaps again and
// again.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"

namespace brumax {

class ZorvathBeam : public Component {
 public:
  // Nominal: a strike always deals the monster's special hit.
  int damage = 20;
  LayerMask attackMask;
  int maxHit = 0;
  Ref<Collider> beamCollider;
  bool continuousDamage = false;
  float updateInterval = 0.5f;

  // One strike.
  void BeamFilter();

  void OnEnable() override;
  void OnFrame() override;

 private:
  float m_UpdateTime = 0;
};

}  // namespace brumax
