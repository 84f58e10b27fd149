// The dragon sleeps until the player enters its lair, and then fights from where it lies, facing
// left: claws and teeth for one who is near, fire without pause for one who is not. Special attacks
// don't stun it.
#pragma once

#include "battle/enemies/base_enemy_ai.h"
#include "battle/enemies/bosses/boss.h"

namespace brumax {

class Timeline;
class UniversalTrigger;

class DragonBossAI : public BaseEnemyAI, public IActiveBossAI {
 public:
  enum class State {
    Inactive,      // before the monster enters its lair
    Sleeping,      // in its cutscene, or knocked down
    Idle,          // awake; the next frame chooses how to attack
    Attack,        // the monster is near: it bites
    SpecialAttack  // the monster is far: it breathes fire
  };

  DragonBossAI();

  Ref<UniversalTrigger> universalTrigger;
  Ref<Timeline> dragonCutscene;
  State state = State::Inactive;
  // Seconds between attacks, of a knock-down, and of invulnerability after `MakeVulerable`.
  float attackSpeed = 0, deativateDuration = 0, specialDuration = 0;
  int maxHit = 0;
  Ref<Collider> beamCollider;
  // They give the heights at which fireballs and their warnings appear.
  Ref<Transform> fireSpawnPoint, warningSpawnPoint;
  // The large one leaves room for Marrowmaw.
  float normalDistanceBetweenFire = 0, largeDistanceBetweenFire = 0;
  Template fireBallPrefab, warningLightPrefab;
  AudioClip battleMusic;

  // Plays the intro, once in the dragon's life.
  void PlayerEnter(Component& sender);
  void ActiveBossAI() override;
  void SwitchCharacter(Transform* newPlayer);
  void ChangeState(State newState) { state = newState; }
  // A knock-down that the scene causes, for 100 damage.
  void StunBoss();

  // Rains three fireballs round the player.
  void LongRangeAttack();
  void BeamAttack();
  void KnockBackPlayer();
  void ScreenShake(float duration);
  Routine MakeVulerable();

  void OnCreate() override;
  void OnEnable() override { state = State::Inactive; }
  void OnFrame() override;

 private:
  void Attack();
  void SpecialAttack();
  Routine KnockDown();

  float distanceBetweenFire = 0, lastAttack = 0;
  int currentAttack = 0, attackNum = 0;
  Ref<Boss> boss;
};

}  // namespace brumax
