// A grunt that runs at the player and strikes on a timer, which counts only while it is in range.
#pragma once

#include "battle/enemies/base_enemy_ai.h"

namespace brumax {

class Monster;

class AttackerMonsterAI : public BaseEnemyAI {
 public:
  float normalSpeed = 2.5f, runSpeed = 0;
  // Seconds in range before the first attack, and between the others.
  float startAttackRate = 0, attackRate = 0;

  // Runs at every spawn.
  void SetUp();
  void SwitchCharacter(GameObject& character) { target = character.transform; }

  void OnCreate() override;
  void OnFirstFrame() override { SetUp(); }
  void OnFrame() override;
  void OnDisable() override;

 private:
  float lastAttack = 0;
  Ref<Monster> monster;
};

}  // namespace brumax
