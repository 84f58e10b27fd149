// The base of the specials that pull.
#pragma once

#include "battle/specials/special_hit.h"
#include "engine/core/game_object.h"

namespace brumax {

class ParticleSystem;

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
