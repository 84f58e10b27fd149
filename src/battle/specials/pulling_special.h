// The blow that every special attack deals, and the catch of those that pull.
#pragma once

#include "battle/actors/health.h"
#include "engine/core/game_object.h"

namespace brumax {

class ParticleSystem;

// As the active monster deals it now.
DamageInfo SpecialHit();

// A special that strikes, holds on to what it struck, and later drags it in.
class PullingSpecial : public Component {
 public:
  // Only their x counts.
  Ref<Transform> enemyPullPosition, bossPullPosition;
  // Played by a pull that has caught something.
  Ref<ParticleSystem> specialEffect;

  void PullEnemy();

 protected:
  // A grunt stays frozen until it is next spawned. The dragon is hurt, but not held.
  void Catch(Collider& target);

 private:
  std::vector<Ref<Transform>> enemiesInRange;
  Ref<Transform> bossInRange;
};

}  // namespace brumax
