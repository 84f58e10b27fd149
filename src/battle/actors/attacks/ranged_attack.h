// Fires a pooled projectile, level, the way its parent faces. Shots take neither the multiplier nor
// a critical bonus.
#pragma once

#include "battle/actors/attacks/attack_handler.h"
#include "battle/actors/attacks/projectile.h"
#include "engine/core/template.h"

namespace brumax {

class RangedAttack : public AttackHandler {
 public:
  // What the shots are meant for. Each projectile goes by its own mask.
  LayerMask attackMask;
  TemplateOf<Projectile> projectilePrefab;
  float launchForce = 20;

  void DoDamage() override;
  // The shot starts at `origin`, but is aimed from this component's own position.
  void FireCannonAtPoint(const Transform& origin, Vec3 targetPos,
                         const TemplateOf<Projectile>& prefab, float force, int shotDamage);
};

}  // namespace brumax
