/*
 * Drives a grunt that turns to the player each frame, runs until it is in range, then stands and
 * strikes. `SetUp` readies it at the first frame and at each spawn; death, a lost target or a
 * player out of play stops the frame's work early.
 */
#include "battle/enemies/grunts/attacker_monster_ai.h"

#include "battle/actors/player_controller.h"
#include "battle/enemies/grunts/monster.h"
#include "engine/anim/animator.h"

namespace brumax {

void AttackerMonsterAI::OnCreate() {
  BaseEnemyAI::OnCreate();
  monster = gameObject.GetComponent<Monster>();
  monster->OnSpawned.Add(this, &AttackerMonsterAI::SetUp);
}

void AttackerMonsterAI::SetUp() {
  SetEnabled(true);
  lastAttack = startAttackRate;
  // A grunt that died in range left this at 0.
  moveSpeed = normalSpeed;
  TargetPlayer();
}

void AttackerMonsterAI::OnFrame() {
  if (monster->IsDead()) return;
  if (!target || !PlayerController::IsInPlay()) return animator->SetBool("Chase", false);

  LookAtPosition(*target);
  GoToPosition(*target);
  const bool inRange = IsPlayerInRangeOnX();
  animator->SetBool("Chase", !inRange);
  moveSpeed = inRange ? 0 : runSpeed;
  if (inRange && IsAttackDue(lastAttack, attackRate)) animator->SetTrigger("Attack");
}

// A frozen grunt shouldn't run on the spot.
void AttackerMonsterAI::OnDisable() { animator->SetBool("Chase", false); }

}  // namespace brumax
