// A grunt that finishes each swing before it gives chase again, and may lose its head when it dies.
// Its speed and rate come from its `EnemyData`.
#pragma once

#include "battle/enemies/base_enemy_ai.h"
#include "engine/core/template.h"

namespace brumax {

class Monster;

class SkeletonAI : public BaseEnemyAI {
 public:
  enum class EnemyState {
    Chase,   // runs at its target until it is in reach
    Attack,  // swings on a timer, and finishes a swing before it gives chase again
    Stun     // never set: a frozen skeleton's mind is disabled instead
  };

  SkeletonAI() { Expose("RemoveHead", &SkeletonAI::RemoveHead); }

  // The head shows while these are active.
  std::vector<Ref<GameObject>> headSprites;
  Ref<Transform> enemyHeadposition;
  // Thrown at twice its size. It needs a body, and an `EnemyBodyPart` to clear it away.
  Template headPrefab;

  // Runs at every spawn.
  void SetUp();
  void ToggleHeadSprite(bool on);
  void RemoveHead();
  // Follows that monster's target point.
  void SwitchCharacter(GameObject& character);

  void OnCreate() override;
  void OnFirstFrame() override { SetUp(); }
  void OnFrame() override;
  void OnDisable() override;

 private:
  void Chase();
  void Attack();
  void SetHurrying(bool hurrying);

  EnemyState enemyState = EnemyState::Chase;
  float lastAttack = 0;
  Ref<Monster> monster;
};

}  // namespace brumax
