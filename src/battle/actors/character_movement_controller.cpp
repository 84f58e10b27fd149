/*
 * Moves the body in the fixed step, and handles jumps, the ground check and facing once a frame.
 * The fixed step asks whether the monster may move and keeps the answer in `canMove`, which
 * `OnFrame` goes by. `AdvanceJump` steps through the jump states by the body's vertical speed, and
 * `SetJumpState` changes the collider box and gravity to match. The four function members are
 * called unchecked, so they must be set before movement starts.
 */
#include "battle/actors/character_movement_controller.h"

#include "battle/common/ai_utility.h"
#include "battle/common/facing.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace brumax {
namespace {

constexpr float kHeldDamping = 10;
constexpr float kPushSeconds = 0.05f;
// The art faces left, so running right takes a negative scale.
constexpr float kScaleFacingRight = -1;

}  // namespace

void CharacterMovementController::OnCreate() {
  rb = gameObject.GetComponent<RigidBody>();
  col = gameObject.GetComponent<BoxCollider>();
}

void CharacterMovementController::OnFirstFrame() {
  // Kept so that the fall can bring back the box that the rise replaced.
  defaultBoxOffset = col->offset;
  defaultBoxSize = col->size;
}

void CharacterMovementController::OnFixedStep() {
  if (movementDisabled) return;
  ValidateMovement(GetCanMove());
  // While the monster is held, `moveInput` keeps its last value.
  if (!canMove) return;
  moveInput = GetMoveInput();
  AIUtility::MoveToDirection(*rb, moveInput, moveSpeed);
}

void CharacterMovementController::OnFrame() {
  if (movementDisabled) return;
  // Comes before the `canMove` test, so that a jump still falls, lands and resets while the
  // monster is held.
  AdvanceJump();
  if (!canMove) return;

  const Vec2 feet = transform.Position2D() + AsFaced(transform, boxOffset);
  isGrounded = Physics::OverlapBox(feet, boxSize, 0, ground);
  if (GetJumpInput() && !GetCanJump() && !isJumpResetTriggred) AddJumpForce();

  AIUtility::FaceVelocityDirection(transform, *rb, kScaleFacingRight);
  facingDirection = Facing(transform) < 0 ? FacingDirection::Left : FacingDirection::Right;
}

void CharacterMovementController::AdvanceJump() {
  const float rise = rb->Velocity().y;
  switch (jumpState) {
    case JumpState::None:
    case JumpState::Start:
      if (rise < 0) SetJumpState(JumpState::Mid);
      break;
    case JumpState::Triggred:
      SetJumpState(rise > 0 ? JumpState::Start : JumpState::Mid);
      break;
    case JumpState::Mid:
      if (rise == 0) SetJumpState(JumpState::End);
      break;
    case JumpState::End:
      // `End` lasts for many frames, and the flag keeps each of them from starting another wait.
      if (!isJumpResetTriggred) StartRoutine(ResetJump());
      break;
  }
}

Routine CharacterMovementController::ResetJump() {
  isJumpResetTriggred = true;
  co_await Seconds(jumpResetDelay);
  jumpState = JumpState::None;
  isJumpResetTriggred = false;
}

void CharacterMovementController::SetJumpState(JumpState state) {
  jumpState = state;
  if (state == JumpState::Start) {
    col->SetBox(Rect::Around(jumpingBOffset, jumpingBoxSize));
  } else if (state == JumpState::Mid) {
    rb->gravityScale = jumpGravity;
    col->SetBox(Rect::Around(defaultBoxOffset, defaultBoxSize));
  } else if (state == JumpState::End) {
    rb->gravityScale = normalGravity;
  }
}

void CharacterMovementController::AddJumpForce() {
  if (!isGrounded) return;
  jumpState = JumpState::Triggred;
  AIUtility::Jump(*rb, jumpForce);
}

void CharacterMovementController::ToggleMovement(bool value) {
  canMove = value;
  rb->SetVelocity({});
  rb->linearDamping = value ? 0 : kHeldDamping;
}

void CharacterMovementController::DisableMovement() {
  movementDisabled = true;
  ToggleMovement(false);
}

void CharacterMovementController::EnableMovement() {
  movementDisabled = false;
  ToggleMovement(true);
}

void CharacterMovementController::ValidateMovement(bool newState) {
  // `ToggleMovement` zeroes the velocity, so it may run only on a change. Called in every fixed
  // step, it would wipe out the speed of each jump and fall.
  if (newState != canMove) ToggleMovement(newState);
}

void CharacterMovementController::PushForward(float force) {
  // Facing left, a force of 2 takes the body from x = 5 to x = 3.
  rb->MovePosition(rb->Position() + Vec2(Forward() * force, 0));
}

void CharacterMovementController::AddHorizontalForce(float force) {
  StartRoutine(AIUtility::AddVelocity(rb, {Forward(), 0}, force, kPushSeconds));
}

}  // namespace brumax
