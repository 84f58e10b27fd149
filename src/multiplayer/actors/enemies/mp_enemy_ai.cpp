/*
 * Drives a minion that walks to its target, stops in range and strikes on a timer. `Act` only
 * starts the attack animation; the damage falls when `Attack` is called by name. Each activation
 * refills health from the match's scaling and resets the timer and speed.
 */
#include "multiplayer/actors/enemies/mp_enemy_ai.h"

#include "battle/common/ai_utility.h"
#include "battle/common/facing.h"
#include "battle/common/random_audio_player.h"
#include "battle/enemies/base_enemy_ai.h"
#include "engine/anim/animator.h"
#include "engine/physics/rigid_body.h"
#include "multiplayer/actors/attacks/hit_queries.h"
#include "multiplayer/match/mp_coop_manager.h"

namespace brumax {
namespace {

constexpr int kPainSounds = 2;

}  // namespace

void MP_EnemyAI::OnEnable() {
  animator = gameObject.GetComponent<Animator>();
  const Ref<MP_COOPManager> match = MP_COOPManager::GetInstance();
  healthSystem.SetMaxHealth(match->GetMinionHealth(enemyData.health));
  damage = match->GetMinionDamage(float(enemyData.damage));
  lastAttack = startAttackRate;
  moveSpeed = normalSpeed;
  attackRange = MechaZorvathRange;
}

void MP_EnemyAI::Act() {
  FaceTarget();
  MoveToTarget(moveSpeed);
  const bool inRange = attackRange >= DistanceToTarget();
  animator->SetBool("Chase", !inRange);
  // Takes effect in the next frame, as `MoveToTarget` has already run; the very first step
  // therefore uses `normalSpeed`.
  moveSpeed = inRange ? 0 : runSpeed;
  // The timer is consulted only in range, so time spent chasing does not count towards the next
  // attack.
  if (inRange && IsAttackDue(lastAttack, attackRate)) animator->SetTrigger("Attack");
}

void MP_EnemyAI::Attack() {
  const Vec2 center = PointBeside(transform, AsFaced(transform, attackOffset));
  HurtAvatars(CollidersInCircle(center, damageRange, attackMask), damage);
}

void MP_EnemyAI::Hit() {
  // Minions that cannot be stunned go on with their current animation and only make the sound.
  if (enemyData.canStun) animator->SetTrigger("Hit");
  const Ref sounds = gameObject.GetComponent<RandomAudioPlayer>();
  // Cuts off the sound still playing, so quick hits do not pile up.
  sounds->StopAudio();
  sounds->PlayGroupSfx(kPainSounds);
}

void MP_EnemyAI::Die() {
  gameObject.GetComponent<RandomAudioPlayer>()->PlayGroupSfx(kPainSounds);
  animator->SetTrigger("Die");
  StartRoutine(LeaveTheFight());
}

Routine MP_EnemyAI::KnockBack(float knockDownDuration, float knockDownPower, Ref<Transform> obj) {
  return AIUtility::KnockBack(body, knockDownDuration, knockDownPower, obj);
}

}  // namespace brumax
