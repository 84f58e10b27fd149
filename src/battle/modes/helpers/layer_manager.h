// Lets the player's monster pass through enemies, props and grenades, for as long as the app runs.
#pragma once

#include "battle/layers.h"
#include "engine/physics/physics.h"

namespace brumax {

class LayerManager : public Component {
 public:
  int DefaultLayer = layers::kDefault;
  int PlayerLayer = layers::kPlayer;
  int EnemyLayer = layers::kEnemy;
  int brokenObjects = layers::kBrokenObjects;
  int Collectables = layers::kCollectables;
  int Grenade = layers::kGrenade;

 private:
  void OnFirstFrame() override {
    for (int other : {EnemyLayer, brokenObjects, Grenade}) {
      Physics::IgnoreLayerCollision(PlayerLayer, other);
    }
  }
};

}  // namespace brumax
