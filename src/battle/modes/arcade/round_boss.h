// Beside a boss of the arcade: readies it whenever the mode brings it in, and after its defeat puts
// it away for a later stage and reports to the mode.
#pragma once

#include <vector>

#include "battle/enemies/bosses/boss.h"

namespace brumax {

class RoundBoss : public Component {
 public:
  // The damage of its blows in each stage.
  std::vector<int> stageDamage;

 private:
  void OnCreate() override;
  void OnEnable() override;
  Routine Fall();

  Ref<Boss> boss;
};

}  // namespace brumax
