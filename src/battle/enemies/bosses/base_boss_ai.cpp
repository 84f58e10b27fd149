/*
 * Runs a walking boss as a state machine: Chase and Attack hand over to each other by range, and
 * ChargeSpecial breaks into the chase when the meter is full. OnFrame has no way out of Stuned or
 * SpecialAttack; ActiveBossAI, ChangeState, or the end of Stun or MakeVulerable has to leave them.
 * Events from the Boss beside it reset the AI and add to the meter.
 */
#include "battle/enemies/bosses/base_boss_ai.h"

#include "battle/actors/player_controller.h"
#include "battle/common/facing.h"
#include "engine/anim/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace brumax {
namespace {

constexpr float kBackStep = 3, kKnockBackDistance = 5;

}  // namespace

BaseBossAI::BaseBossAI() {
  Expose("ChangeState", &BaseBossAI::ChangeState);
  Expose("MakeVulerable", &BaseBossAI::MakeVulerable);
  Expose("PushForward", &BaseBossAI::PushForward);
  Expose("KnockBackPlayer", &BaseBossAI::KnockBackPlayer);
}

void BaseBossAI::OnCreate() {
  BaseEnemyAI::OnCreate();
  boss = gameObject.GetComponent<Boss>();
  boss->OnSpawned.Add(this, &BaseBossAI::OnSpawned);
  boss->OnAttackSuccessful.Add(this, &BaseBossAI::AttackSuccessful);
}

void BaseBossAI::OnSpawned() {
  moveSpeed = runSpeed;
  PlayBossMusic(battleMusic, true);
  OnSpecialAttackAmountChanged.Raise(0);
  state = BossAIState::Stuned;
  TargetPlayer();
  // It may have died stunned.
  if (koParticle) koParticle->SetActive(false);
}

void BaseBossAI::OnFrame() {
  if (!target || boss->IsDead()) return;
  if (!PlayerController::IsInPlay() || state == BossAIState::SpecialAttack) {
    animator->SetBool("isWalking", false);
  } else if (state == BossAIState::Chase) {
    Chase();
    ChargeSpecial();
  } else if (state == BossAIState::Attack) {
    Attack();
  }
}

void BaseBossAI::Chase() {
  LookAtPosition(*target);
  GoToPosition(*target);
  const bool atWall = Physics::OverlapCircle(fowardWallCheck->Position(), checkDistance, wallLayer);
  const bool inRange = IsPlayerInRangeOnX(), walking = !inRange && !atWall;
  animator->SetBool("isWalking", walking);
  // GoToPosition has already used the old speed, so this one counts from the next frame. At a wall
  // the boss stands still but stays in Chase, and the meter goes on filling.
  moveSpeed = walking ? runSpeed : 0;
  if (inRange) state = BossAIState::Attack;
}

void BaseBossAI::ChargeSpecial() {
  specialAttackValue += specialAttackIncPerSec * Time::Delta();
  OnSpecialAttackAmountChanged.Raise(specialAttackValue / specialAttakMaxValue);
  if (specialAttackValue < specialAttakMaxValue) return;

  specialAttackValue = 0;
  // Overrides the Attack state that Chase may have set just before, in the same frame.
  state = BossAIState::SpecialAttack;
  boss->EnableInVulnerable();
  OnSpecialAttackAmountChanged.Raise(0);
  LookAtPosition(*target);
  animator->SetTrigger("Special Attack");
}

void BaseBossAI::Attack() {
  LookAtPosition(*target);
  if (IsAttackDue(lastAttack, attackSpeed)) {
    animator->SetTrigger(currentAttack == 1 ? "Attack2" : "Attack1");
    currentAttack = 1 - currentAttack;
  }
  if (DistanceToTarget() >= attackRange) state = BossAIState::Chase;
}

void BaseBossAI::AttackSuccessful(IHealth& hit) {
  // Only adds: the sum is tested in the next chase frame, so a hit doesn't start the special in
  // the midst of Attack.
  specialAttackValue += specialAttackIncPerAttack;
  if (hit.GetCurrentHealth() <= 0) animator->SetTrigger("Roar");
}

void BaseBossAI::StrikeWithSpecial(bool critical) {
  LookAtPosition(*target);
  boss->StrikeArea(*beamCollider, attackMask, maxHit, {2 * damage, critical});
}

Routine BaseBossAI::MakeVulerable() {
  co_await Seconds(specialDuration);
  boss->DisableInVulnerable();
  state = BossAIState::Chase;
}

void BaseBossAI::StunBoss() {
  // The state test also spares a boss that is still asleep, since Stun would end by waking it into
  // Chase.
  if (state != BossAIState::Stuned && boss->HasHealthLeft()) StartRoutine(Stun());
}

Routine BaseBossAI::Stun() {
  state = BossAIState::Stuned;
  co_await boss->FallAndRise(deativateDuration, koParticle);
  // FallAndRise leaves isStuned set if the boss died while down, and then it must not chase.
  if (!boss->isStuned) state = BossAIState::Chase;
}

void BaseBossAI::PushForward() {
  // Against the facing: from x 10, facing right, it goes to 7.
  rb->MovePosition(rb->Position() - Vec2(Facing(transform) * kBackStep, 0));
}

void BaseBossAI::KnockBackPlayer() {
  const Ref player = PlayerController::Instance()->gameObject.GetComponent<RigidBody>();
  player->MovePosition(transform.Position2D() + Vec2(Facing(transform) * kKnockBackDistance, 0));
}

}  // namespace brumax
