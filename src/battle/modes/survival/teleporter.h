// The portal to the next wave.
#pragma once

#include "engine/core/layer_mask.h"
#include "engine/physics/collider.h"

namespace brumax {

class Teleporter : public Component {
 public:
  Event<> OnTriggered;
  LayerMask detectLayer;

 private:
  void OnTriggerEnter(Collider& other) override {
    if (detectLayer.Has(other.gameObject.layer)) OnTriggered.Raise();
  }
};

}  // namespace brumax
