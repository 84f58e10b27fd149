// Walks the `Villager` beside it to and fro, and has it cower while the monster is near.
#pragma once

#include "battle/enemies/grunts/villager.h"

namespace brumax {

class VillagerStroll : public Component {
 public:
  // Not its own children.
  std::array<Ref<Transform>, 2> ends;

  void OnFrame() override;

 private:
  bool outbound = false;
  float rest = 0;
};

}  // namespace brumax
