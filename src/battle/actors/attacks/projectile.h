// A pooled shot with a trigger. It hurts the first target it touches, and returns by itself.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"

namespace brumax {

class ParticleSystem;
class SpriteRenderer;

enum class ProjectileEffector { Velocity, Force };

class Projectile : public Component {
 public:
  // How the launch vector is applied.
  ProjectileEffector projectileEffector = ProjectileEffector::Velocity;
  LayerMask attackMask;
  Ref<SpriteRenderer> sprite;
  Ref<ParticleSystem> hitParticle;
  // Seconds until a miss returns to the pool.
  float destoryTime = 0;

  void Activate(Vec2 velocity, int damageAmount);

  void OnTriggerEnter(Collider& other) override;

 private:
  void SetInFlight(bool flying);
  Routine ReturnAfter(float seconds);

  int damage = 0;
};

}  // namespace brumax
