#include "battle/layers.h"

#include "engine/physics/physics.h"

namespace brumax::layers {

void SeparateFighters() {
  constexpr int kMovers[] = {kPlayer, kEnemy, kBrokenObjects, kGrenade, kDebris};
  for (int one : kMovers) {
    for (int other : kMovers) {
      // Whether two players' monsters meet is up to the match.
      if (one != kPlayer || other != kPlayer) Physics::IgnoreLayerCollision(one, other);
    }
    Physics::IgnoreLayerCollision(one, kFence, one != kEnemy);
  }
}

}  // namespace brumax::layers
