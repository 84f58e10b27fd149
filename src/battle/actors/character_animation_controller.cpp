/*
 * Picks the animation state each frame from the body's velocity and the jump state, and lets
 * callers put an action in its place. `OnFrame` goes through `ChangeAnimation`, which refuses
 * requests while an action is marked as running; `FinishedAction` lifts that mark. `GetJumpState`
 * and `GetMoveInput` must be set before the first frame, since they are called unchecked.
 */
#include "battle/actors/character_animation_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"

namespace brumax {
namespace {

constexpr float kLocomotionFade = 0.2f;

}  // namespace

void CharacterAnimationController::OnCreate() {
  animator = gameObject.GetComponentInChildren<Animator>();
  rb = gameObject.GetComponent<RigidBody>();
}

void CharacterAnimationController::OnFirstFrame() {
  currentIdleAnimation = "Idle 1";
  if (numberOfIdleAnimation != 1) StartRoutine(VaryIdle());
}

Routine CharacterAnimationController::VaryIdle() {
  for (;;) {
    co_await Seconds(multiAnimationSwitchTime);
    if (isPerformingAction) continue;
    // The range leaves out its upper end, so 3 idle animations give 1, 2 or 3, possibly the same
    // again. `OnFrame` fades to the new one.
    currentIdleAnimation = fmt::format("Idle {}", Random::Range(1, numberOfIdleAnimation + 1));
  }
}

void CharacterAnimationController::OnFrame() {
  const auto follow = [this](std::string_view state) {
    ChangeAnimation(state, kLocomotionFade, false, true);
  };
  const JumpState jumpState = GetJumpState();
  // A vertical speed of 0 isn't enough: a body that has landed is still in `JumpState::End` and
  // must show its landing.
  if (const Vec2 velocity = rb->Velocity(); velocity.y == 0 && jumpState == JumpState::None) {
    if (velocity.x != 0) {
      follow("Walk");
    } else if (!animator->IsInState("Stand")) {  // left alone, it finishes getting up
      follow(currentIdleAnimation);
    }
    animator->SetFloat("MoveInput", std::abs(GetMoveInput()));
  }
  if (jumpState == JumpState::Start) follow("Jump Start");
  if (jumpState == JumpState::Mid) follow("Jump Falling");
  if (jumpState == JumpState::End) follow("Jump Land");
}

void CharacterAnimationController::ChangeAnimation(std::string_view animation, float crossFade,
                                                   bool performingAction, bool canmove,
                                                   const std::function<void()>& OnSuccessFul) {
  // `OnFrame` asks for the same state frame after frame, and the first test keeps that from
  // restarting the fade.
  if (animation == currentAnimation || isPerformingAction) return;
  currentAnimation = animation;
  canMove = canmove;
  if (OnSuccessFul) OnSuccessFul();
  PlayAnimation(animation, crossFade, performingAction);
}

void CharacterAnimationController::PlayAnimation(std::string_view animation, float crossFade,
                                                 bool performingAction) {
  isPerformingAction = performingAction;
  animator->CrossFade(animation, crossFade);
}

void CharacterAnimationController::FinishedAction() {
  isPerformingAction = false;
  canMove = true;
}

}  // namespace brumax
