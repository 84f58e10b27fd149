/*
 * Runs the boss as a small state machine, one `Act` per frame, while its animations deal the
 * damage. `Chase` and `MeleeAttack` switch between walking and striking by distance, and a full
 * meter interrupts the chase with the special. The strikes, the tongue and the changes of state
 * are called from outside by animation events. Stuns travel as a network call and run as a routine
 * on each copy. Every activation, including a respawn, goes through `OnEnable`, which refills
 * health and resets the timers.
 */
#include "multiplayer/actors/enemies/mp_boss.h"

#include "battle/actors/attacks/impact.h"
#include "battle/actors/player_controller.h"
#include "battle/common/ai_utility.h"
#include "battle/common/facing.h"
#include "battle/common/music_manager.h"
#include "battle/common/random_audio_player.h"
#include "battle/common/tongue_line.h"
#include "battle/enemies/base_enemy_ai.h"
#include "battle/modes/effects/slow_mo.h"
#include "engine/anim/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui_image.h"
#include "multiplayer/actors/attacks/hit_queries.h"
#include "multiplayer/actors/avatar/mp_player_health.h"
#include "multiplayer/match/mp_camera.h"
#include "multiplayer/match/mp_coop_manager.h"
#include "multiplayer/net/protocol.h"

namespace brumax {
namespace {

constexpr float kBeamFactor = 2;
constexpr float kPushDistance = 3, kKnockBackDistance = 5;
constexpr float kShake = 10;
constexpr float kReappearDelay = 0.5f;
constexpr int kPainSounds = 1;

}  // namespace

void MP_Boss::OnCreate() {
  // The base goes first, because it finds the `view` used on the next line.
  MP_EnemyBase::OnCreate();
  view->Answer(calls::kStunBoss, this, &MP_Boss::NetworkStunBoss);
}

void MP_Boss::OnEnable() {
  transform.SetPosition(Vec2(transform.Position().x, spawnOffset.y));
  StartRoutine(MusicManager::Instance()->BattleMusic(introMusic, battleMusic));
  specialAttackBar->fillAmount = 0;
  lastAttack = attackSpeed;
  currentSpeed = moveSpeed;
  // Holds until `SetPlayerRange` meets a target of one of the two types it lists.
  attackRange = MechaZorvathRange;
  // Here, and not a frame later, so that both clients scale by the same count.
  ScaleWithKills();
}

void MP_Boss::OnFirstFrame() {
  MP_EnemyBase::OnFirstFrame();
  enemyUI->SetActive(true);
}

void MP_Boss::ScaleWithKills() {
  const Ref<MP_COOPManager> match = MP_COOPManager::GetInstance();
  healthSystem.SetMaxHealth(match->GetBossHealth(enemyData.health));
  damage = match->GetBossDamage(float(enemyData.damage));
  healthBar->fillAmount = healthSystem.GetHealthPercent();
}

void MP_Boss::Act() {
  switch (state) {
    case State::Chase:
      Chase();
      // Comes after `Chase` so that a meter filling in this frame wins, even if `Chase` has just
      // switched to `Attack`.
      ChargeSpecial();
      break;
    case State::Attack:
      MeleeAttack();
      if (attackRange <= DistanceToTarget()) state = State::Chase;
      break;
    case State::SpecialAttack:
      animator->SetBool("isWalking", false);
      break;
    case State::Stuned:
      break;
  }
}

void MP_Boss::Chase() {
  FaceTarget();
  MoveToTarget(currentSpeed);
  const bool wallAhead =
      Physics::OverlapCircle(fowardWallCheck->Position2D(), checkDistance, wallLayer);
  if (attackRange >= DistanceToTarget()) state = State::Attack;
  const bool walks = state == State::Chase && !wallAhead;
  animator->SetBool("isWalking", walks);
  // Used by the next frame's `MoveToTarget`, not this one's. After reaching its target or a wall,
  // the boss therefore spends one frame of chasing at speed 0 before it walks again.
  currentSpeed = walks ? moveSpeed : 0;
}

void MP_Boss::ChargeSpecial() {
  if (specialAttackReady) return;
  // The bar is itself the timer. With a duration of 20, a frame of 0.02 seconds adds 0.001, so it
  // fills after 20 seconds of chasing; time spent in other states adds nothing but keeps what is
  // there.
  specialAttackBar->fillAmount += Time::Delta() / specialAttackDuration;
  if (specialAttackBar->fillAmount < 1) return;
  state = State::SpecialAttack;
  specialAttackBar->fillAmount = 0;
  FaceTarget();
  animator->SetTrigger("Special Attack");
}

void MP_Boss::MeleeAttack() {
  FaceTarget();
  if (!IsAttackDue(lastAttack, attackSpeed)) return;
  animator->SetTrigger(currentAttack == 0 ? "Attack1" : "Attack2");
  // Flips between 0 and 1, so the blows alternate from "Attack1". The triggers only start the
  // animation; damage is dealt when `MeleeAttack1` or `MeleeAttack2` is called.
  currentAttack = 1 - currentAttack;
}

void MP_Boss::Strike(const Transform& zone, float range) {
  HurtAvatars(CollidersInCircle(zone.Position2D(), range, attackMask), damage);
}

void MP_Boss::BeamAttack() {
  FaceTarget();
  HurtAvatars(CollidersIn(*beamCollider, attackMask, maxHit), kBeamFactor * damage);
}

void MP_Boss::TongueAttack() {
  StartRoutine(FlickTongue(lineRenderer, longestLenght, animationDuration));
}

void MP_Boss::TongueDetectPlayer() {
  const std::vector<Collider*> touched = CollidersIn(*beamCollider, attackMask, maxHit);
  for (Collider* hit : touched) {
    // Only avatars are remembered for `PullPlayer`, which must come later in the same flick. The
    // full list still goes to `HurtAvatars`.
    if (hit->gameObject.GetComponent<MP_PlayerHealth>()) playersInRange.push_back(hit);
  }
  HurtAvatars(touched, damage);
}

void MP_Boss::PullPlayer() {
  for (const Ref<Collider>& caught : playersInRange) {
    if (!caught) return;
    // Moves the avatar sideways only and keeps its height.
    caught->transform.SetPosition(
        Vec3(pullPosition->Position().x, caught->transform.Position().y, 0));
  }
  if (!playersInRange.empty()) specialEffect->Play();
  // Forgets the caught avatars, or the next flick would pull them again even if it missed.
  playersInRange.clear();
}

void MP_Boss::PushForward() {
  body->MovePosition(body->Position() - Vec2(Facing(transform) * kPushDistance, 0));
}

void MP_Boss::KnockBackPlayer() {
  if (!PlayerController::Instance()) return;
  const Ref monster = PlayerController::Instance()->gameObject.GetComponent<RigidBody>();
  monster->MovePosition(transform.Position2D() + Vec2(Facing(transform) * kKnockBackDistance, 0));
}

void MP_Boss::ScreenShake(float duration) { MP_Camera::Instance()->ShakeCamera(kShake, duration); }

void MP_Boss::StunBoss() {
  if (GetHealth() > 0) view->CallAll(calls::kStunBoss);
}

void MP_Boss::NetworkStunBoss() {
  // Checked again on arrival, since this copy may have seen the boss die after the call was sent.
  if (GetHealth() <= 0) return;
  // The second player's beam starts the stun afresh; the first must not end it early.
  StopRoutine(stun);
  // Kept so that the next stun can stop this one.
  stun = StartRoutine(Stun());
}

Routine MP_Boss::Stun() {
  state = State::Stuned;
  animator->SetTrigger("Disable");
  co_await Seconds(stunDuration);
  // A boss that died during the stun must not get up and go back to chasing.
  if (GetHealth() <= 0) co_return;
  animator->SetTrigger("Enable");
  co_await Seconds(animator->StateLength());
  state = State::Chase;
}

Routine MP_Boss::MakeVulerable() {
  co_await Seconds(specialDuration);
  healthSystem.isInvulnerable = false;
  if (!isStuned) state = State::Chase;
}

void MP_Boss::Hit() {
  if (specialObject) specialObject->SetActive(false);
  randomAudioPlayer->PlayGroupSfx(kPainSounds);
  hitParticle->Play();
  ShowDamage();
}

void MP_Boss::Die() {
  // Must come before `LeaveTheFight` starts, or it would stop that too. It also ends a running
  // stun, which would otherwise set the state back to `Chase`.
  StopAllRoutines();
  MusicManager::Instance()->ChangeMusic(deathSound, false);
  enemyUI->SetActive(false);
  animator->SetTrigger("Die");
  ShowDamage();
  SlowMo::Instance()->ActivateSlowMo();
  // Passes the body along to be hidden with the boss; `Reappear` shows it again after a respawn.
  StartRoutine(LeaveTheFight(enemyBody));
}

void MP_Boss::ShowDamage() {
  healthBar->fillAmount = healthSystem.GetHealthPercent();
  AIUtility::ShowDamagePop(transform, DamgePopUp, offset, randomIntensity,
                           healthSystem.GetAmount());
}

void MP_Boss::RPC_Respawn(Vec2 newPos) {
  // The base switches the object off and on, so the new routine is started only afterwards.
  MP_EnemyBase::RPC_Respawn(newPos);
  StartRoutine(Reappear());
}

Routine MP_Boss::Reappear() {
  co_await Seconds(kReappearDelay);
  enemyUI->SetActive(true);
  enemyBody->SetActive(true);
}

}  // namespace brumax
