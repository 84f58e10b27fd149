// A pooled fireball with a trigger. It falls until it meets the player or the ground.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class ParticleSystem;

class DragonFire : public Component {
 public:
  DragonFire() { Expose("ReturnToPool", &DragonFire::ReturnToPool); }

  Ref<GameObject> sprite;
  float damage = 0, moveSpeed = 0;
  // The impact, on a child. It stays where the ball bursts.
  Ref<ParticleSystem> particle;

  void ReturnToPool();

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDisable() override { CancelInvoke(); }

 private:
  void Burst();

  Vec3 impactOffset;
};

}  // namespace brumax
