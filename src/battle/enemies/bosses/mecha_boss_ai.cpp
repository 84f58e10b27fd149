/*
 * Runs the mech's fight. Each frame turns the laser emitter and, while the state is `Enabled`,
 * picks a speed and perhaps an attack by distance; the fixed step then hands the stride to the
 * body. Attacks start as animator triggers, while the methods that fire or hurt are registered by
 * name. `SetUp` leaves the mech powered down, and the coroutines for start-up, knock-out and
 * shield move it between its states.
 */
#include "battle/enemies/bosses/mecha_boss_ai.h"

#include "battle/actors/attacks/impact.h"
#include "battle/actors/attacks/projectile.h"
#include "battle/actors/player_controller.h"
#include "battle/common/ai_utility.h"
#include "battle/common/facing.h"
#include "battle/enemies/base_enemy_ai.h"
#include "battle/enemies/bosses/grenade.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace brumax {
namespace {

constexpr float kStartUpSeconds = 0.15f;
// It aims this far above its target, and further or less by the lead if that is rising or falling.
constexpr float kAimHeight = 1, kAimLead = 0.5f;
constexpr int kCloseAttacksPerBeam = 10;

}  // namespace

MechaBossAI::MechaBossAI() {
  Expose("RangedAttack", &MechaBossAI::RangedAttack);
  Expose("GrenadeAttack", &MechaBossAI::GrenadeAttack);
  Expose("EletritityDamage", &MechaBossAI::EletritityDamage);
}

void MechaBossAI::OnCreate() {
  defaultScale = transform.LocalScale();
  animator = gameObject.GetComponent<Animator>();
  rb = gameObject.GetComponent<RigidBody>();
  boss = gameObject.GetComponent<Boss>();
}

void MechaBossAI::OnFirstFrame() {
  boss->OnSpawned.Add(this, &MechaBossAI::SetUp);
  boss->GetHealthController().OnDie.Add(this, &MechaBossAI::OnKilled);
  // A spawn raised before the subscription above would go unheard, so the first set-up is called
  // directly.
  SetUp();
}

void MechaBossAI::SetUp() {
  lastAttack = attackRate;
  PlayBossMusic(battleMusic, true);
  moveSpeed = normalSpeed;
  if (const auto monster = PlayerController::Instance()) player = monster->GetTargetPoint();
  state = State::Disabled;
}

void MechaBossAI::OnFrame() {
  if (!player || boss->IsDead()) return;
  if (!PlayerController::IsInPlay()) return animator->SetBool("Chase", false);
  AimLaser();
  if (state == State::Enabled) Chase();
}

void MechaBossAI::OnFixedStep() { stride.Take(*rb); }

void MechaBossAI::AimLaser() {
  const Vec2 target = player->Position2D();
  // The vertical share of the target's movement since the last frame, from -1 to 1. Straight up
  // gives 1, so the aim is 1 + 0.5 * 1 = 1.5 above the target; straight down gives 0.5. The
  // exchange also stores the position for the next frame.
  const float rise = Normalized(target - std::exchange(m_PreviousTargetPosition, target)).y;
  Transform& emitter = beamLaser->transform;
  const Vec2 way = target + Vec2(0, kAimHeight + kAimLead * rise) - emitter.Position2D();
  // Both parts are negated because the unturned emitter points left. A target straight above gives
  // atan2(-1, 0), which is -90 degrees, and that turns left into up. With no distance at all the
  // angle is 0.
  const Quat goal = AboutZ(way == Vec2() ? 0 : std::atan2(-way.y, -way.x) * kRadToDeg);
  emitter.SetRotation(RotateTowards(emitter.Rotation(), goal, laserTrackingSpeed * Time::Delta()));
}

void MechaBossAI::Chase() {
  AIUtility::LookAt2D(transform, player->Position2D(), defaultScale.x);
  // Uses the speed chosen in the frame before, since the branches below set the one for the next.
  // A negative speed backs away while the mech still faces the player.
  stride.Toward(player->Position2D(), moveSpeed);
  const float distance = AIUtility::GetDistanceFromTarget(*player, rb->Position());
  // With an `attackRange` of 10 and a `stopChaseDistance` of 4, it runs in at 12, stands and
  // shoots from 10 down to 4, and backs away at 3.
  if (distance > attackRange) {
    moveSpeed = runSpeed;
  } else if (distance >= stopChaseDistance) {
    moveSpeed = 0;
    if (IsAttackDue(lastAttack, attackRate)) {
      animator->SetTrigger(Random::Range(0, 2) == 1 ? "Beam" : "Grenade");
    }
  } else {
    const bool cornered = Physics::OverlapCircle(transform.Position(), checkDistance, wallLayer);
    moveSpeed = cornered ? 0 : -runSpeed;
    // Both ranges share `lastAttack`, so a wait begun at one distance carries over to the other.
    if (IsAttackDue(lastAttack, eletricRate)) {
      animator->SetTrigger(Random::Range(0, kCloseAttacksPerBeam) == 0 ? "Beam" : "Lightning");
    }
  }
  animator->SetBool("Chase", moveSpeed != 0);
  animator->SetBool("Backwards", moveSpeed < 0);
}

void MechaBossAI::RangedAttack() {
  const Transform& emitter = beamLaser->transform;
  // Negated because the emitter's front is its left side.
  ObjectPoolManager::SpawnObject(projectilePrefab, emitter.Position())
      ->Activate(-emitter.Right() * projectileForce, damage);
}

void MechaBossAI::GrenadeAttack() {
  ObjectPoolManager::SpawnObject(grenadePrefab, grenadeSpawnPoint->Position())
      ->SetUp(AsFaced(transform, grenadeLaunchVelocity), float(damage));
}

void MechaBossAI::EletritityDamage() {
  for (const Collider* target : CollidersIn(*beamCollider, attackMask, maxHit)) {
    Strike(*target, {damage});
  }
}

// One routine runs at a time: knock-out, then start-up, then the shield's cycle. Each new beginning
// replaces it, so that repeated knock-outs don't leave several shields cycling.
void MechaBossAI::ActiveBossAI() {
  StopAllRoutines();
  StartRoutine(PowerUp());
}

void MechaBossAI::StunBoss() {
  // Must be tested before `PowerDown`, which sets the state to `Disabled`.
  if (state == State::Enabled) koParticle->SetActive(true);
  PowerDown(deactiveSound);
  // Has to follow `PowerDown`, whose `StopAllRoutines` would end it.
  StartRoutine(KnockOut());
}

void MechaBossAI::OnKilled(DamageInfo) {
  koParticle->SetActive(false);
  // Ending the routines also ends a knock-out still waiting, which could otherwise go on to
  // `PowerUp`.
  PowerDown(deathSound);
}

void MechaBossAI::PowerDown(AudioClip sound) {
  StopAllRoutines();
  state = State::Disabled;
  eletric->SetActive(false);
  beamEffect->SetActive(false);
  audioSource->PlayOneShot(sound);
}

Routine MechaBossAI::KnockOut() {
  // A shield cycle stopped halfway never reaches its own lowering of the shield, so it is done
  // here.
  SetShielded(false);
  animator->SetTrigger(boss->HasHealthLeft() ? "Disabled" : "Die");
  co_await Seconds(deativateDuration);
  // Health is read again, because it may have run out during the wait.
  if (boss->HasHealthLeft()) co_await PowerUp();
}

Routine MechaBossAI::PowerUp() {
  koParticle->SetActive(false);
  audioSource->PlayOneShot(activateSound);
  animator->SetTrigger("Enabled");
  SetShielded(false);
  co_await Seconds(kStartUpSeconds);
  animator->SetTrigger("Walk");
  // Set before the cycle begins, or its first round would skip the shield and only wait.
  state = State::Enabled;
  // The cycle has no end of its own, so this wait, and that of a `KnockOut` which led here, lasts
  // until the routines are stopped.
  co_await CycleShield();
}

Routine MechaBossAI::CycleShield() {
  for (;;) {
    if (state == State::Enabled && !boss->IsDead()) {
      SetShielded(true);
      co_await Seconds(Random::Range(invisibleMinDuration, invisibleMaxDuration));
      SetShielded(false);
    }
    co_await Seconds(Random::Range(invisibleMinInterval, invisibleMaxInterval));
  }
}

// The visible shield and the invulnerability change together here, so that neither is left on
// without the other.
void MechaBossAI::SetShielded(bool shielded) {
  shield->SetActive(shielded);
  boss->isInvulnerable(shielded);
}

}  // namespace brumax
