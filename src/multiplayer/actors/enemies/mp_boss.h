// The co-op boss. It chases the nearest avatar, charging its special on the way, and alternates two
// blows in range. Its animations do the rest: they strike, and they hand it back to the chase.
#pragma once

#include "engine/core/template.h"
#include "multiplayer/actors/enemies/mp_enemy_base.h"

namespace brumax {

class Collider;
class LineRenderer;
class RandomAudioPlayer;
class UiImage;

class MP_Boss : public MP_EnemyBase {
 public:
  // The graphs set these by number, with `ChangeState(n)`.
  enum class State {
    Stuned,        // 0: knocked down, or not yet set going; it stands still
    Chase,         // 1: walks at its target and fills the special's meter
    Attack,        // 2: in reach, it strikes on a timer
    SpecialAttack  // 3: in a blow or the special, held still until the graph hands back
  };

  State state = State::Stuned;
  // It stops when anything on `wallLayer` is within `checkDistance` of `fowardWallCheck`.
  LayerMask wallLayer;
  float checkDistance = 0;
  Ref<Transform> fowardWallCheck;
  // Keeps `MakeVulerable` from resuming the chase.
  bool isStuned = false;
  float moveSpeed = 0;
  // All in seconds: between blows, of a stun, and of the special's invulnerability.
  float attackSpeed = 0, stunDuration = 0, specialDuration = 0;
  Ref<GameObject> enemyBody, enemyUI;
  Ref<UiImage> healthBar;
  // Its y is the height at which the boss stands.
  Vec3 spawnOffset;
  Ref<ParticleSystem> hitParticle;
  Template DamgePopUp;
  Vec3 offset, randomIntensity;

  Ref<UiImage> specialAttackBar;
  // Seconds of chasing that charge the special.
  float specialAttackDuration = 1;
  // Nothing charges while it is set.
  bool specialAttackReady = false;
  // The shape of the beam and of the tongue, and how many colliders either can touch.
  Ref<Collider> beamCollider;
  int maxHit = 4;
  // Hidden by every hit.
  Ref<GameObject> specialObject;
  // The tongue: where it pulls to, how long it takes each way, how far it reaches, and its line.
  Ref<Transform> pullPosition;
  Ref<ParticleSystem> specialEffect;
  float animationDuration = 0;
  Vec3 longestLenght;
  Ref<LineRenderer> lineRenderer;

  Ref<Transform> melee1Zone, melee2Zone;
  float melee1Range = 0, melee2Range = 0;
  AudioClip introMusic, battleMusic, deathSound;
  Ref<Animator> animator;
  Ref<RandomAudioPlayer> randomAudioPlayer;
  // Unused.
  Ref<Transform> BackwardWallCheck;
  float runSpeed = 0;
  bool specialAttackCompected = false;

  // On every client.
  void StunBoss();
  void ActiveBossAI() { state = State::Chase; }
  void ChangeState(State newState) { state = newState; }
  void IsInvulnerable(int status) { healthSystem.isInvulnerable = status == 1; }
  Routine MakeVulerable();

  void MeleeAttack1() { Strike(*melee1Zone, melee1Range); }
  void MeleeAttack2() { Strike(*melee2Zone, melee2Range); }
  void BeamAttack();
  void TongueAttack();
  void TongueDetectPlayer();
  void PullPlayer();
  void PushForward();
  // It is the single-player monster that this moves, and a match has none.
  void KnockBackPlayer();
  void ScreenShake(float duration);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void Act() override;
  void Hit() override;
  void Die() override;
  void RPC_Respawn(Vec2 newPos) override;
  void NetworkStunBoss();

  void Chase();
  void ChargeSpecial();
  void MeleeAttack();
  void Strike(const Transform& zone, float range);
  void ScaleWithKills();
  void ShowDamage();
  Routine Stun();
  Routine Reappear();

  std::vector<Ref<Collider>> playersInRange;
  RoutineRef stun;
  float lastAttack = 0, currentSpeed = 0;
  int currentAttack = 0;
};

}  // namespace brumax
