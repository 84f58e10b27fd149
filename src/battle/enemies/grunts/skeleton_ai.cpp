/*
 * Switches a skeleton between chasing and attacking by its distance to the target, with numbers
 * taken from the monster's shared data. A fast kind hurries its animator during the chase and
 * returns to normal speed for the attack. `SetUp` runs at each spawn and undoes a beheading by
 * showing the head sprites again.
 */
#include "battle/enemies/grunts/skeleton_ai.h"

#include "battle/actors/player_controller.h"
#include "battle/common/facing.h"
#include "battle/enemies/grunts/monster.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"

namespace brumax {
namespace {

constexpr float kHurryingSpeed = 2;
constexpr float kHeadScale = 2, kHeadTorque = 200;
constexpr float kHeadScatter = 5, kLeastHeadLift = 20, kMostHeadLift = 30;

}  // namespace

void SkeletonAI::OnCreate() {
  BaseEnemyAI::OnCreate();
  monster = gameObject.GetComponent<Monster>();
  monster->OnSpawned.Add(this, &SkeletonAI::SetUp);
}

void SkeletonAI::SetUp() {
  SetEnabled(true);
  ToggleHeadSprite(true);
  SetHurrying(true);
  // Starts with a full interval to wait, so that a skeleton doesn't strike the moment it arrives.
  lastAttack = monster->Data().attackRate;
  TargetPlayer();
}

void SkeletonAI::SwitchCharacter(GameObject& character) {
  target = &PlayerController::TargetPointOf(character);
}

void SkeletonAI::OnFrame() {
  if (monster->IsDead()) return;
  if (!target || !PlayerController::IsInPlay()) return animator->SetBool("Chase", false);
  enemyState == EnemyState::Attack ? Attack() : Chase();
}

// A frozen grunt shouldn't run on the spot.
void SkeletonAI::OnDisable() { animator->SetBool("Chase", false); }

void SkeletonAI::Chase() {
  const bool inRange = DistanceToTarget() <= attackRange;
  animator->SetBool("Chase", !inRange);
  moveSpeed = inRange ? 0 : monster->Data().moveSpeed;
  if (inRange) {
    // The animator's speed applies to all its clips, so the strike would play at double speed too.
    SetHurrying(false);
    enemyState = EnemyState::Attack;
  }
  LookAtPosition(*target);
  // Still called on arrival, but with a speed of 0.
  GoToPosition(*target);
}

void SkeletonAI::Attack() {
  if (IsAttackDue(lastAttack, monster->Data().attackRate)) animator->SetTrigger("Attack");
  // A strike under way is finished even if the target has left, so the skeleton doesn't slide off
  // in the middle of a swing.
  if (animator->IsInState("Attack") || DistanceToTarget() < attackRange) return;
  SetHurrying(true);
  // A trigger stays set until a transition uses it, so one left over could start a strike during
  // the chase.
  animator->ResetTrigger("Attack");
  enemyState = EnemyState::Chase;
}

void SkeletonAI::SetHurrying(bool hurrying) {
  if (monster->Data().isFast) animator->speed = hurrying ? kHurryingSpeed : 1;
}

void SkeletonAI::ToggleHeadSprite(bool on) {
  for (const Ref<GameObject>& sprite : headSprites) sprite->SetActive(on);
}

// Hides the attached head and throws a pooled one from the same place. A kind that can't be
// beheaded is left as it is.
void SkeletonAI::RemoveHead() {
  if (!monster->Data().canBehead) return;
  ToggleHeadSprite(false);
  GameObject& head = ObjectPoolManager::SpawnObject(headPrefab, enemyHeadposition->Position());
  head.transform.SetLocalScale(Vec3(AsFaced(transform, Vec2(kHeadScale)), kHeadScale));

  const Ref body = head.GetComponent<RigidBody>();
  body->AddTorque(Facing(transform) * kHeadTorque);
  const float sideways = Random::Range(-kHeadScatter, kHeadScatter);
  // The lift is at least 20 and the sideways push at most 5, so the head flies at least four times
  // as hard upwards as to the side.
  body->AddImpulse({sideways, Random::Range(kLeastHeadLift, kMostHeadLift)});
}

}  // namespace brumax
