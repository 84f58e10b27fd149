// Runs, jumps and turns the local avatar, and marks each avatar as ours or theirs. The other
// client's copy is only carried along by its synchronisation.
#pragma once

#include <optional>

#include "battle/actors/input_actions.h"
#include "engine/core/layer_mask.h"
#include "engine/rooms/views/network_view.h"

namespace brumax {

class Animator;
class MP_Player;
class MP_Stamina;
class ParticleSystem;
class RigidBody;
class SortingGroup;
class WorldText;

class MP_PlayerMovement : public Component {
 public:
  // Places in the drawing order of figures: one's own avatar is in front.
  static constexpr int kPlayerOrder = 12, kPlayer2Order = 11;

  // Set while an animation holds the avatar still.
  bool DisableMovement = false;
  float moveSpeed = 8;
  bool facingRight = true;
  // The speed at take-off.
  float jumpForce = 15;
  // On the ground, and falling.
  float normalGravity = 1, jumpGravity = 1;
  Ref<ParticleSystem> walkParticle, jumpParticle;
  bool isGrounded = false;
  float boxOffset_x = 0, boxOffset_y = 0, boxSize_x = 1, boxSize_y = 0.2f;
  LayerMask ground;
  bool isjoystick = false;
  // This avatar's own on-screen controls. The parent of `leftButton` holds them all.
  Ref<GameObject> leftButton, rightButton, joystick, specialAttackButton;
  Ref<SortingGroup> sortingGroup;
  Ref<WorldText> nameDisplay;
  Ref<Animator> anim;
  // Unused.
  Ref<Transform> feet;

  void SetControls();
  void SetName();
  void MovePlayer();
  void ChangeDirection();
  void PlayAnimation();
  void Jump();
  void Land();
  void WalkParticle();
  void DisablePlayerMovement();
  void EnablePlayerMovement();
  void AddJumpForce() {}

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFixedStep() override;
  void OnFrame() override;
  bool IsSteered() const;

  Ref<RigidBody> body;
  Ref<MP_Stamina> stamina;
  Ref<MP_Player> player;
  Ref<NetworkView> view;
  std::optional<InputActions> inputActions;
  float moveInput = 0;
  Vec3 localScale{1};
};

}  // namespace brumax
