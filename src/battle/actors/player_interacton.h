// Beside the monster's animator: passes its animation events on to the active monster.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class PlayerInteracton : public Component {
 public:
  PlayerInteracton();

  void FinishedAction();
  void EnableNormalDamage(int index);
  void EnableSpecialDamage();
  void DisableSpecialDamage();
  void MakeVulnerable();
  void ScreenShake(float duration);
  void PushForward();
  void AddJumpForce();
  void AddHorizontalForce(float force);
  void EnableInVulnerable();
  void DisableInVulnerable();
};

}  // namespace brumax
