// Opens the power-up cards a while after a boss has fallen.
#pragma once

#include "battle/enemies/enemy_base.h"

namespace brumax {

class PowerUpOffer : public Component {
 public:
  void OnBossKilled(EnemyBase& /*boss*/, DamageInfo /*blow*/) { StartRoutine(Offer()); }

  Ref<GameObject> cards;
  // Once the loot has arrived, and before the portal opens.
  float delay = 1.9f;

 private:
  Routine Offer() {
    co_await Seconds(delay);
    cards->SetActive(true);
  }
};

}  // namespace brumax
