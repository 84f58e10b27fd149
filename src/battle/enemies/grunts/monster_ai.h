// A sentry: it walks between two points until it spots the player, and gives up on one who gets
// away. The points must not be its own children.
#pragma once

#include "battle/enemies/stride.h"
#include "engine/core/game_object.h"

namespace brumax {

class Animator;
class Monster;
class RigidBody;

class MonsterAI : public Component {
 public:
  // Only a scene sends it into `Retreat`, back to `startPos`.
  enum class State {
    Patrol,  // walks between its two posts, looking out for the monster
    Chase,   // runs at the monster and strikes in reach, until it is too far away
    Retreat  // runs back to where it started, then patrols again
  };

  float normalSpeed = 2.5f, runSpeed = 0;
  float detectRange = 0, attackRange = 3, attackRate = 0, stopChaseDistance = 0;
  State state = State::Patrol;
  Ref<Transform> startPos, patrolPos1, patrolPos2;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnFixedStep() override { stride.Take(*rb); }

 private:
  void Patrol();
  void Scan();
  void Chase();
  void Retreat();
  void ResumePatrol();
  void Approach(const Transform& place);
  float DistanceTo(const Transform& place) const;

  bool reachedDestination1 = false, reachedDestination2 = false;
  float lastAttack = 0, moveSpeed = 0;
  Ref<Animator> animator;
  Ref<Transform> player, destination;
  Ref<RigidBody> rb;
  Ref<Monster> monster;
  Stride stride;
};

}  // namespace brumax
