// The mech's pooled grenade. Landing lights its fuse; the blast hurts one target at most.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"

namespace brumax {

class ParticleSystem;

class Grenade : public Component {
 public:
  Grenade() { Expose("Return", &Grenade::Return); }

  float explosionRange = 0;
  // What lights the fuse, and what the blast hurts.
  LayerMask triggerMask, attackMask;
  // Seconds from the tick to the blast.
  float timer = 1;
  // Hidden by the blast.
  Ref<GameObject> sprite;
  // Cut short by the return to the pool; smoke that lingers belongs with `OnExploded`.
  Ref<ParticleSystem> explosion;
  Event<> OnExploded;
  AudioClip landSound, TickSound, explodeSound;

  void SetUp(Vec2 force, float blastDamage);
  void Return();

  void OnCollisionEnter(const Collision& collision) override;

 private:
  Routine BurnFuse();

  float damage = 0;
  bool _detonated = false;
};

}  // namespace brumax
