/*
 * Keeps a target and the reach for it, and moves the body. GoToPosition hands the goal and speed
 * to stride, and OnFixedStep applies the stride to the body. The range and distance tests
 * dereference target, so TargetPlayer must have found a player, or SetTarget been called, before
 * them.
 */
#include "battle/enemies/base_enemy_ai.h"

#include "battle/actors/player_controller.h"
#include "battle/common/ai_utility.h"
#include "engine/anim/animator.h"
#include "engine/physics/rigid_body.h"
#include "profile/roster/character_so.h"

namespace brumax {

// With 0.01 left, an interval of 2 and a frame of 0.03, the countdown reaches -0.02, so the attack
// is due and 1.98 is left for the next. The clamp to 0 keeps a very long frame from leaving a debt
// of attacks.
bool IsAttackDue(float& countdown, float interval) {
  countdown -= Time::Delta();
  if (countdown >= 0) return false;
  // The next counts from the moment this one fell due, however late in the frame that was.
  countdown = std::max(countdown + interval, 0.f);
  return true;
}

void BaseEnemyAI::OnCreate() {
  animator = gameObject.GetComponent<Animator>();
  rb = gameObject.GetComponent<RigidBody>();
  defaultScale = transform.LocalScale();
  if (!origin) origin = transform;
}

float BaseEnemyAI::GetAttackRange() const {
  if (const auto player = PlayerController::Instance()) {
    for (const AttackRangeEntry& entry : attackRanges) {
      if (entry.characterType == player->characterSO->characterType) return entry.attackRange;
    }
  }
  // Also the reach while there is no player.
  return defaultAttackRange;
}

void BaseEnemyAI::TargetPlayer() {
  if (const auto player = PlayerController::Instance()) target = player->GetTargetPoint();
  SetPlayerRange();
}

void BaseEnemyAI::LookAtPosition(const Transform& place) {
  AIUtility::LookAt2D(transform, place.Position2D(), defaultScale.x);
}

void BaseEnemyAI::GoToPosition(const Transform& place) {
  stride.Toward(place.Position2D(), moveSpeed);
}

void BaseEnemyAI::OnFixedStep() { stride.Take(*rb); }

bool BaseEnemyAI::IsPlayerInRangeOnX() const {
  return AIUtility::TargetInRangOnX(*origin, *target, attackRange);
}

float BaseEnemyAI::DistanceToTarget() const {
  return AIUtility::GetDistanceFromTarget(*target, rb->Position());
}

}  // namespace brumax
