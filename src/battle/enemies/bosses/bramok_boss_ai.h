// Bramok as a boss: a walking boss whose special slams the ground.
#pragma once

#include "battle/enemies/bosses/base_boss_ai.h"

namespace brumax {

class BramokBossAI : public BaseBossAI {
 public:
  BramokBossAI() { Expose("GroundAttack", &BramokBossAI::GroundAttack); }
  void GroundAttack() { StrikeWithSpecial(false); }
};

}  // namespace brumax
