#pragma once

#include "engine/render/particle_system.h"
#include "toolkit/pool/object_pool_manager.h"

namespace brumax {

// A pooled particle effect. It goes back to its pool by itself when its system stops.
class Particle : public Component {
 public:
  ParticleSystem* GetParticleSystem() const { return parSystem; }
  void Play() { parSystem->Play(); }

  void OnCreate() override {
    parSystem = gameObject.GetComponent<ParticleSystem>();
    parSystem->OnStopped.Add(this, [this] { ObjectPoolManager::ReleaseObject(*this); });
  }

 private:
  Ref<ParticleSystem> parSystem;
};

}  // namespace brumax
