// Chooses the monster's animation state. Standing, walking and jumping follow the body; an action
// (an attack, a flinch, death) blocks every change until `FinishedAction`.
#pragma once

#include "battle/actors/character_movement_controller.h"

namespace brumax {

class Animator;

class CharacterAnimationController : public Component {
 public:
  std::function<JumpState()> GetJumpState;
  std::function<float()> GetMoveInput;

  // The states "Idle 1", "Idle 2"...
  int numberOfIdleAnimation = 1;
  float multiAnimationSwitchTime = 3;

  bool IsPerformingAction() const { return isPerformingAction; }
  bool CanMove() const { return canMove; }

  // Ignored, callback and all, during an action or if that state was the last one asked for.
  // `crossFade` is a share of the new state's length.
  void ChangeAnimation(std::string_view animation, float crossFade, bool performingAction,
                       bool canmove, const std::function<void()>& OnSuccessFul = {});
  // Always obeyed.
  void PlayAnimation(std::string_view animation, float crossFade, bool performingAction);
  void FinishedAction();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Routine VaryIdle();

  Ref<Animator> animator;
  Ref<RigidBody> rb;
  std::string currentAnimation, currentIdleAnimation;
  bool isPerformingAction = false, canMove = true;
};

}  // namespace brumax
