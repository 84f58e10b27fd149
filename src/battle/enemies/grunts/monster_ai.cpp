/*
 * Steers a sentry through three states: it patrols between two posts, chases a player who comes
 * near, and patrols again once the player is too far away. Each state sets a speed and a
 * destination through `Approach`, and the fixed step gives the resulting stride to the body.
 * Nothing moves the state on while the sentry is dead or the player is out of play.
 */
#include "battle/enemies/grunts/monster_ai.h"

#include "battle/actors/player_controller.h"
#include "battle/common/ai_utility.h"
#include "battle/enemies/base_enemy_ai.h"
#include "battle/enemies/grunts/half_turn.h"
#include "battle/enemies/grunts/monster.h"
#include "battle/layers.h"
#include "engine/anim/animator.h"
#include "engine/physics/rigid_body.h"

namespace brumax {
namespace {

constexpr float kArrivalDistance = 3.5f;

}  // namespace

void MonsterAI::OnCreate() {
  animator = gameObject.GetComponent<Animator>();
  rb = gameObject.GetComponent<RigidBody>();
  monster = gameObject.GetComponent<Monster>();
}

void MonsterAI::OnFirstFrame() { moveSpeed = normalSpeed; }

void MonsterAI::OnFrame() {
  if (monster->IsDead()) return;
  if (!PlayerController::IsInPlay()) {
    animator->SetBool("Walk", false);
    return animator->SetBool("Chase", false);
  }
  // The player may arrive after the sentry, or change monster.
  if (!player || !player->gameObject.IsActiveInHierarchy()) {
    player = &PlayerController::TargetPointOf(*Ref(GameObject::FindWithTag(tags::kPlayer)));
  }
  switch (state) {
    case State::Patrol:
      Patrol();
      return Scan();
    case State::Chase:
      return Chase();
    case State::Retreat:
      return Retreat();
  }
}

// The flags name the post last reached, and the two tests run in order. At first both are false:
// the first test fails and marks post 1 as reached, so the second sends the sentry to post 2.
// Within 3.5 of post 2 the flags swap, and from the next frame it heads for post 1.
void MonsterAI::Patrol() {
  animator->SetBool("Walk", true);
  if (DistanceTo(*patrolPos1) >= kArrivalDistance && !reachedDestination1 && reachedDestination2) {
    destination = patrolPos1;
  } else {
    reachedDestination1 = true;
    reachedDestination2 = false;
  }
  if (DistanceTo(*patrolPos2) >= kArrivalDistance && reachedDestination1 && !reachedDestination2) {
    destination = patrolPos2;
  } else {
    reachedDestination1 = false;
    reachedDestination2 = true;
  }
  // Still null if the sentry starts within reach of post 2, as neither test has chosen a post yet.
  if (destination) Approach(*destination);
}

void MonsterAI::Scan() {
  if (DistanceTo(*player) > detectRange) return;
  animator->SetTrigger("Spotted");
  animator->SetBool("Walk", false);
  state = State::Chase;
  moveSpeed = runSpeed;
}

void MonsterAI::Chase() {
  Approach(*player);
  const bool inRange = DistanceTo(*player) <= attackRange;
  animator->SetBool("Chase", !inRange);
  // Takes effect in the next frame, since `Approach` has already used the old speed.
  moveSpeed = inRange ? 0 : runSpeed;
  if (inRange && IsAttackDue(lastAttack, attackRate)) animator->SetTrigger("Attack");
  // `stopChaseDistance` should exceed `detectRange`, or a player between the two would be spotted
  // and lost by turns.
  if (glm::distance(transform.Position(), player->Position()) > stopChaseDistance) ResumePatrol();
}

void MonsterAI::Retreat() {
  moveSpeed = runSpeed;
  animator->SetBool("Chase", true);
  Approach(*startPos);
  if (DistanceTo(*startPos) <= kArrivalDistance) ResumePatrol();
}

// The patrol flags are left alone, so the sentry goes on to the post it was heading for.
void MonsterAI::ResumePatrol() {
  animator->SetBool("Chase", false);
  moveSpeed = normalSpeed;
  animator->SetTrigger("TargetLost");
  state = State::Patrol;
}

void MonsterAI::Approach(const Transform& place) {
  TurnTowards(transform, place);
  stride.Toward(place.Position2D(), moveSpeed);
}

float MonsterAI::DistanceTo(const Transform& place) const {
  return AIUtility::GetDistanceFromTarget(place, rb->Position());
}

}  // namespace brumax
