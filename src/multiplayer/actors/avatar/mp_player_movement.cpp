/*
 * Steers the owner's avatar: input is read each frame and becomes velocity on the physics step,
 * with `moveInput` passing between the two. `IsSteered` guards both paths, so a dead, held or
 * remote avatar is left alone. `Jump` comes last in the frame and refreshes `isGrounded`, so
 * `PlayAnimation` works with the previous frame's value. The remote copy gets only its name,
 * colour and drawing order here, and its controls are hidden.
 */
#include "multiplayer/actors/avatar/mp_player_movement.h"

#include "battle/common/facing.h"
#include "engine/anim/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/text/world_text.h"
#include "engine/ui/ui_text.h"
#include "multiplayer/actors/avatar/mp_stamina.h"
#include "multiplayer/match/mp_camera.h"
#include "multiplayer/match/mp_ui_manager.h"
#include "profile/menus/menu_settings.h"

namespace brumax {
namespace {

constexpr Color kOwnName{0, 1, 0, 1}, kOtherName{1, 0, 0, 1};
constexpr float kRunShake = 3, kRunShakeSeconds = 0.1f;
constexpr float kLandShake = 5, kLandShakeSeconds = 1;
constexpr float kHeldDamping = 10;

}  // namespace

void MP_PlayerMovement::OnCreate() {
  body = gameObject.GetComponent<RigidBody>();
  stamina = gameObject.GetComponent<MP_Stamina>();
  player = gameObject.GetComponent<MP_Player>();
  view = gameObject.GetComponent<NetworkView>();
  // On the other client's copy `inputActions` stays empty. `OnFrame` reaches the code that reads
  // it only through `IsSteered`, which demands ownership.
  if (!view->IsMine()) return;
  SetControls();
  inputActions.emplace().Enable();
}

void MP_PlayerMovement::SetControls() {
  isjoystick = StickChosen();
  joystick->SetActive(isjoystick);
  leftButton->SetActive(!isjoystick);
  rightButton->SetActive(!isjoystick);
}

void MP_PlayerMovement::OnFirstFrame() {
  localScale = transform.LocalScale();
  SetName();
  if (view->IsMine()) return;
  leftButton->transform.Parent()->gameObject.SetActive(false);
  // A kinematic body is not moved by gravity or collisions, which would otherwise pull against the
  // synchronised position.
  body->bodyType = BodyType::Kinematic;
}

void MP_PlayerMovement::SetName() {
  const bool mine = view->IsMine();
  const Ref<MP_UiManager> hud = MP_UiManager::Instance();
  // Without an owner the name texts stay as they were, but colour and order are still set.
  if (const PlayerRef owner = view->Owner()) {
    (mine ? hud->player1Name : hud->player2Name)->text = nameDisplay->text = owner->nickname;
  }
  nameDisplay->color = mine ? kOwnName : kOtherName;
  sortingGroup->sortingOrder = mine ? kPlayerOrder : kPlayer2Order;
}

bool MP_PlayerMovement::IsSteered() const {
  return view->IsMine() && player->IsAlive() && !DisableMovement;
}

void MP_PlayerMovement::OnFixedStep() {
  // Only x is replaced, so falling and jumping carry on. While the avatar is not steered nothing
  // is written here, and the damping set by `DisablePlayerMovement` slows it down.
  if (IsSteered()) body->SetVelocity({moveSpeed * moveInput, body->Velocity().y});
}

void MP_PlayerMovement::OnFrame() {
  if (!IsSteered()) return;
  MovePlayer();
  ChangeDirection();
  PlayAnimation();
  Jump();
}

void MP_PlayerMovement::MovePlayer() {
  moveInput = inputActions->Gameplay().Movement().ReadVector().x;
}

void MP_PlayerMovement::ChangeDirection() {
  // True goes with moving left: an input of -1 sets it and gives a positive x scale, while 1 gives
  // a negative one. Zero input keeps the last direction.
  if (moveInput != 0) facingRight = moveInput < 0;
  localScale.x = facingRight ? std::abs(localScale.x) : -std::abs(localScale.x);
  if (transform.LocalScale() != localScale) transform.SetLocalScale(localScale);
}

void MP_PlayerMovement::PlayAnimation() {
  const Vec2 velocity = body->Velocity();
  const bool running = velocity.x != 0 && isGrounded;
  anim->SetBool("IsRunning", running);
  if (running) MP_Camera::Instance()->ShakeCamera(kRunShake, kRunShakeSeconds);

  anim->SetBool("isJumping", velocity.y > 0);
  // While rising, `isFalling` and the gravity keep their last values; they are chosen again once
  // the avatar is level or falling.
  if (velocity.y > 0) return;
  const bool falling = velocity.y < 0;
  anim->SetBool("isFalling", falling);
  body->gravityScale = falling ? jumpGravity : normalGravity;
}

void MP_PlayerMovement::Jump() {
  const Vec2 offset = AsFaced(transform, {boxOffset_x, boxOffset_y});
  isGrounded =
      Physics::OverlapBox(transform.Position2D() + offset, {boxSize_x, boxSize_y}, 0, ground);
  if (!inputActions->Gameplay().Jump().Triggered() || !isGrounded || stamina->attacking) return;
  anim->SetTrigger("Jump");
  // Replaces the vertical speed instead of adding to it, so the take-off is the same whatever the
  // body was doing.
  body->SetVelocity({body->Velocity().x, jumpForce});
  jumpParticle->Play();
}

void MP_PlayerMovement::Land() {
  jumpParticle->Play();
  MP_Camera::Instance()->ShakeCamera(kLandShake, kLandShakeSeconds);
}

void MP_PlayerMovement::WalkParticle() { walkParticle->Play(); }

void MP_PlayerMovement::DisablePlayerMovement() {
  body->linearDamping = kHeldDamping;
  DisableMovement = true;
}

void MP_PlayerMovement::EnablePlayerMovement() {
  body->linearDamping = 0;
  DisableMovement = false;
}

}  // namespace brumax
