// What the AIs of grunts and bosses share: a target, a reach, and stepping towards the one until it
// is within the other. They only set the animator's parameters; its events deal the damage.
#pragma once

#include "battle/enemies/stride.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"

namespace brumax {

class Animator;
class RigidBody;
enum class CharacterType;

// The monsters differ in size, so an enemy has a reach for each.
struct AttackRangeEntry {
  CharacterType characterType;
  float attackRange;
};

// One frame of an attack countdown. True, and wound up again by `interval`, once it has run out;
// the attacks keep their pace at any frame rate.
bool IsAttackDue(float& countdown, float interval);

class BaseEnemyAI : public Component {
 public:
  // Shown while a boss is stunned.
  Ref<GameObject> koParticle;
  // Where the range on x is measured from; its own transform unless set.
  Ref<Transform> origin;
  Ref<Transform> target;
  std::vector<AttackRangeEntry> attackRanges;
  float defaultAttackRange = 0;
  // For a boss's beam or slam.
  LayerMask attackMask;
  int damage = 0;

  // For the player's present monster.
  float GetAttackRange() const;
  void SetPlayerRange() { attackRange = GetAttackRange(); }
  void SetTarget(Transform* newTarget) { target = newTarget; }
  void LookAtPosition(const Transform& place);
  void GoToPosition(const Transform& place);
  bool IsPlayerInRangeOnX() const;

  void OnCreate() override;
  void OnFixedStep() override;

 protected:
  // Takes the target and the range from the player's monster.
  void TargetPlayer();
  // From the body, in the plane.
  float DistanceToTarget() const;

  float attackRange = 0, moveSpeed = 0;
  Ref<RigidBody> rb;
  Ref<Animator> animator;
  Vec2 defaultScale;
  Stride stride;
};

}  // namespace brumax
