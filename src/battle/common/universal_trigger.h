// Turn a contact with a tagged object into an event that other components listen to.
#pragma once

#include "battle/layers.h"
#include "engine/physics/collider.h"

namespace brumax {

class UniversalTrigger : public Component {
 public:
  std::string damageTag = tags::kPlayer;
  Event<Component& /*sender*/> OnPlayerEnterTrigger;

 private:
  void OnTriggerEnter(Collider& other) override {
    if (other.gameObject.tag == damageTag) OnPlayerEnterTrigger.Raise(*this);
  }
};

class UniversalCollision : public Component {
 public:
  std::string collisionTag = tags::kPlayer;
  // The relative speed that the collision has to exceed.
  float forceNeeded = 0;
  Event<Component& /*sender*/> OnPlayerEnterTrigger;

 private:
  void OnCollisionEnter(const Collision& collision) override {
    if (collision.collider.gameObject.tag == collisionTag &&
        glm::length(collision.relativeVelocity) > forceNeeded) {
      OnPlayerEnterTrigger.Raise(*this);
    }
  }
};

}  // namespace brumax
