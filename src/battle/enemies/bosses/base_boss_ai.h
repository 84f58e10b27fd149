// The mind of the walking bosses: chase, alternate two attacks, and use the special, invulnerable,
// whenever the meter fills. The meter is only looked at during the chase.
#pragma once

#include "battle/enemies/base_enemy_ai.h"
#include "battle/enemies/bosses/boss.h"

namespace brumax {

// The graphs set these by number, with `ChangeState(n)`.
enum class BossAIState {
  Stuned,        // 0: knocked down, or asleep until its cutscene wakes it; it does nothing
  Chase,         // 1: walks at the monster and fills the special's meter
  Attack,        // 2: in reach, it strikes on a timer
  SpecialAttack  // 3: in a blow or the special, which holds it still until the graph hands back
};

class BaseBossAI : public BaseEnemyAI, public IActiveBossAI, public IStunBoss {
 public:
  BaseBossAI();

  // How full the meter is.
  Event<float> OnSpecialAttackAmountChanged;
  BossAIState state = BossAIState::Stuned;

  float runSpeed = 0;
  // Seconds between attacks.
  float attackSpeed = 0;
  // Seconds of a stun.
  float deativateDuration = 0;
  // Seconds that it stays invulnerable after `MakeVulerable`.
  float specialDuration = 0;
  // A wall within `checkDistance` of `fowardWallCheck` ends the chase.
  LayerMask wallLayer;
  float checkDistance = 0;
  Ref<Transform> fowardWallCheck;
  float specialAttakMaxValue = 1, specialAttackIncPerSec = 0, specialAttackIncPerAttack = 0;
  // The area of the beam, slam or tongue.
  int maxHit = 0;
  Ref<Collider> beamCollider;
  AudioClip battleMusic;

  virtual void OnSpawned();
  void ActiveBossAI() override { state = BossAIState::Chase; }
  void StunBoss() override;
  void ChangeState(BossAIState newState) { state = newState; }
  // Ends the special attack.
  Routine MakeVulerable();
  void PushForward();
  // To five units in front of the boss.
  void KnockBackPlayer();

  void OnCreate() override;
  void OnFirstFrame() override { OnSpawned(); }
  void OnFrame() override;

 protected:
  // Twice `damage`, whatever the mode has set its other attacks to.
  void StrikeWithSpecial(bool critical);

 private:
  void Chase();
  void ChargeSpecial();
  void Attack();
  void AttackSuccessful(IHealth& hit);
  Routine Stun();

  float specialAttackValue = 0, lastAttack = 0;
  int currentAttack = 0;
  Ref<Boss> boss;
};

}  // namespace brumax
