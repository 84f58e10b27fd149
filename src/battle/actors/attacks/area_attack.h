// Hurts and breaks everything that the `OverlapChecker` on its object finds.
#pragma once

#include <span>

#include "battle/actors/attacks/attack_handler.h"

namespace brumax {

class OverlapChecker;

class AreaAttack : public AttackHandler {
 public:
  // Shakes the camera, hit or miss.
  void DoDamage() override;

  void OnCreate() override;

 private:
  void OnDetect(int count, std::span<Collider* const> colliders);

  Ref<OverlapChecker> overlapChecker;
};

}  // namespace brumax
