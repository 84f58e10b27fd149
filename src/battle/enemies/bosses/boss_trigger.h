// A zone that starts a boss encounter when the player walks in, once each time it is enabled.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class Boss;
class Timeline;

class BossTrigger : public Component {
 public:
  enum class BossType { HollowMech, Marrowmaw, MechaZorvath };

  BossType boss = BossType::HollowMech;
  // Its AI is only enabled; a cutscene has to wake it.
  Ref<Boss> hollowMechboss;
  Ref<Timeline> marrowmawCutscene;

  void OnEnable() override { isTriggered = false; }
  void OnTriggerEnter(Collider& other) override;

 private:
  bool isTriggered = false;
};

}  // namespace brumax
