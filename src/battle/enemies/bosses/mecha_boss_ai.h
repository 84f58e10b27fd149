// The hollow mech keeps its distance: lasers and grenades at mid range, lightning while it backs
// away from close quarters. A shield comes and goes; a special attack knocks it out even through
// that.
#pragma once

#include "battle/enemies/bosses/boss.h"
#include "battle/enemies/stride.h"

namespace brumax {

class Animator;
class AudioSource;
class Grenade;
class Projectile;
class RigidBody;

class MechaBossAI : public Component, public IActiveBossAI, public IStunBoss {
 public:
  enum class State {
    Disabled,  // powered down: before its cutscene, while knocked out, and dead
    Enabled    // walks, fires and raises its shield
  };

  MechaBossAI();

  State state = State::Disabled;
  // It doesn't back into a wall that is this near.
  float checkDistance = 0;
  LayerMask wallLayer;
  // Seconds of a knock-out.
  float deativateDuration = 0;
  int damage = 0;
  float normalSpeed = 0, runSpeed = 0;
  // It walks in from beyond the one, and backs away inside the other.
  float attackRange = 0, stopChaseDistance = 0;
  // Seconds between attacks at mid range, and at close range.
  float attackRate = 0, eletricRate = 0;

  Ref<GameObject> shield, koParticle;
  // Seconds without the shield, and with it.
  float invisibleMinInterval = 0, invisibleMaxInterval = 0;
  float invisibleMinDuration = 0, invisibleMaxDuration = 0;

  // The emitter points left when it isn't turned, and must never be mirrored.
  Ref<GameObject> beamEffect, beamLaser;
  TemplateOf<Projectile> projectilePrefab;
  float projectileForce = 1500;
  // Degrees a second.
  float laserTrackingSpeed = 0;

  Ref<GameObject> eletric;
  LayerMask attackMask;
  int maxHit = 0;
  Ref<Collider> beamCollider;

  Ref<Transform> grenadeSpawnPoint;
  // A force, as thrown while facing left.
  Vec2 grenadeLaunchVelocity;
  TemplateOf<Grenade> grenadePrefab;

  Ref<AudioSource> audioSource;
  AudioClip deactiveSound, activateSound, deathSound, battleMusic;

  // Runs at every spawn.
  void SetUp();
  void ActiveBossAI() override;
  void StunBoss() override;
  void OnKilled(DamageInfo info);

  void RangedAttack();
  void GrenadeAttack();
  void EletritityDamage();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnFixedStep() override;

 private:
  void AimLaser();
  void Chase();
  void PowerDown(AudioClip sound);
  void SetShielded(bool shielded);
  Routine PowerUp();
  Routine KnockOut();
  Routine CycleShield();

  float lastAttack = 0, moveSpeed = 0;
  Vec2 m_PreviousTargetPosition;
  Vec3 defaultScale;
  Ref<Animator> animator;
  Ref<Transform> player;
  Ref<RigidBody> rb;
  Stride stride;
  Ref<Boss> boss;
};

}  // namespace brumax
