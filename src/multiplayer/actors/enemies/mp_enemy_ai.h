// The co-op minion: it chases the nearest avatar and strikes a circle in front of itself.
#pragma once

#include "multiplayer/actors/enemies/mp_enemy_base.h"

namespace brumax {

class MP_EnemyAI : public MP_EnemyBase {
 public:
  MP_EnemyAI() { Expose("Attack", &MP_EnemyAI::Attack); }

  // For its first step, and from then on.
  float normalSpeed = 2.5f, runSpeed = 2.5f;
  // Seconds in range until its first attack, and between the rest.
  float startAttackRate = 0, attackRate = 1;
  // While it faces left.
  Vec2 attackOffset;
  float damageRange = 1;
  // Unused.
  Vec3 spawnOffset;
  float stopChaseDistance = 0;

  void Attack();
  Routine KnockBack(float knockDownDuration, float knockDownPower, Ref<Transform> obj);

 private:
  void OnEnable() override;
  void Act() override;
  void Hit() override;
  void Die() override;

  Ref<Animator> animator;
  float lastAttack = 0, moveSpeed = 0;
};

}  // namespace brumax
