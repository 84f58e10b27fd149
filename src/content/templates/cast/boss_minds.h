// Each kind of boss's AI with its attacks and their pictures, from its record.
#pragma once

#include "battle/enemies/bosses/boss.h"
#include "content/templates/cast/figure.h"

namespace brumax {

class DragonBossAI;

// Their graphs switch two objects by number: 0 is the special attack's picture, and 1 its warning.
// `damage` is that of the attacks which `Boss::SetUp` doesn't reach.
Component& AddWalkerMind(Boss& boss, const Figure& figure, const DataNode& record, int damage);
Component& AddMechMind(Boss& boss, const Figure& figure, const DataNode& record, int damage);
DragonBossAI& AddDragonMind(Boss& boss, const Figure& figure, const DataNode& record, int damage);

}  // namespace brumax
