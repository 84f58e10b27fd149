// A pooled pickup. It rests where it dropped until `Move` sends it to the monster.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class Loot : public Component {
 public:
  enum class LootType { GoldLoot, HealthLoot, BossLoot };

  // Nothing stops a flight once it has started.
  void Move() { StartRoutine(Fly(Speed)); }

  float goldGiven = 0;
  float xPGiven = 0;
  int healthGiven = 0;
  LootType loot = LootType::GoldLoot;
  // The length of the flight in seconds, however far it is.
  float Speed = 0.6f;

 private:
  void OnEnable() override;
  Routine Fly(float duration);
  void ReachedTarget();

  Ref<Transform> TargetPosition;
};

}  // namespace brumax
