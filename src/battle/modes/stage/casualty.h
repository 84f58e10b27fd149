// Does for an enemy of a stage or an arena what the survival mode does for its own: it shows the
// blows, drops the loot and clears the body away.
#pragma once

#include "battle/enemies/enemy_base.h"
#include "battle/modes/loot/loot.h"
#include "engine/core/template.h"

namespace brumax {

class Casualty : public Component {
 public:
  enum class Remains { Left, Pooled, Destroyed };

  // It flies to the monster at once.
  TemplateOf<Loot> loot;
  Remains remains = Remains::Left;

 private:
  void OnCreate() override;
  void OnKilled(EnemyBase& enemy, DamageInfo info);
  Routine ClearAway(float delay);
};

}  // namespace brumax
