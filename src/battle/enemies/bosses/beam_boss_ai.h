// The walking bosses whose special is a beam: Zorvath, Mecha Zorvath and the Void Hydra. They
// differ only in their looks and records.
#pragma once

#include "battle/enemies/bosses/base_boss_ai.h"

namespace brumax {

class BeamBossAI : public BaseBossAI {
 public:
  BeamBossAI() { Expose("BeamAttack", &BeamBossAI::BeamAttack); }
  void BeamAttack() { StrikeWithSpecial(true); }
};

class ZorvathBossAI : public BeamBossAI {};
class MechaZorvathBossAI : public BeamBossAI {};
class VoidHydraBossAI : public BeamBossAI {};

}  // namespace brumax
