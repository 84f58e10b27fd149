// Runs, jumps and turns the player's monster. It knows nothing of input or animation, and asks the
// four functions that `PlayerController` gives it.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"

namespace brumax {

class BoxCollider;
class RigidBody;

enum class JumpState {
  None,      // not in a jump; walking off a ledge goes straight to `Mid`
  Triggred,  // the take-off was given; the next step tells a rise from a fall
  Start,     // rising, with the jumping box
  Mid,       // falling, with the heavier gravity
  End,       // landed; back to `None` after `jumpResetDelay`
};
enum class FacingDirection { Right, Left };

class CharacterMovementController : public Component {
 public:
  std::function<float()> GetMoveInput;
  std::function<bool()> GetJumpInput;
  std::function<bool()> GetCanMove;
  std::function<bool()> GetCanJump;

  float moveSpeed = 0;
  // The upward speed that a jump starts with.
  float jumpForce = 0;
  // Gravity scales, on the way up and on the way down.
  float normalGravity = 1, jumpGravity = 1;
  float jumpResetDelay = 0.2f;
  // The collider while rising.
  Vec2 jumpingBOffset, jumpingBoxSize;
  // The box that feels for the ground.
  Vec2 boxOffset, boxSize;
  LayerMask ground;
  // Freezes everything, a jump in progress included.
  bool movementDisabled = false;

  float GetMoveSpeed() const { return moveSpeed; }
  JumpState GetJumpState() const { return jumpState; }
  FacingDirection GetFacingDirection() const { return facingDirection; }
  // Keeps its last value while the monster may not move.
  bool IsGrounded() const { return isGrounded; }
  float MoveInput() const { return moveInput; }

  // Stops the body dead, either way.
  void ToggleMovement(bool value);
  void DisableMovement();
  void EnableMovement();
  void ValidateMovement(bool newState);
  // By `force` units, in the next fixed step.
  void PushForward(float force);
  void AddHorizontalForce(float force);
  void AddJumpForce();
  void SetJumpState(JumpState state);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFixedStep() override;
  void OnFrame() override;
  // Deactivation ends the landing wait, which then starts over.
  void OnDisable() override { isJumpResetTriggred = false; }

 private:
  float Forward() const { return facingDirection == FacingDirection::Left ? -1 : 1; }
  void AdvanceJump();
  Routine ResetJump();

  bool isGrounded = false, canMove = true;
  JumpState jumpState = JumpState::None;
  FacingDirection facingDirection = FacingDirection::Right;
  float moveInput = 0;
  bool isJumpResetTriggred = false;
  Ref<RigidBody> rb;
  Ref<BoxCollider> col;
  Vec2 defaultBoxOffset, defaultBoxSize;
};

}  // namespace brumax
