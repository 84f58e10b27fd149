/*
 * Receives named animation events and hands each to the part of the active monster that deals with
 * it. It keeps no state: the monster is looked up anew at each event, and its controllers make the
 * decisions. Damage and invulnerability are switched on and off by separate events, so an
 * animation that sends one has to send its counterpart too.
 */
#include "battle/actors/player_interacton.h"

#include "battle/actors/attacks/impact.h"
#include "battle/actors/player_controller.h"

namespace brumax {
namespace {

constexpr float kShakeIntensity = 0.5f;

// There must be an active monster when this is called, as the result is dereferenced unchecked.
PlayerController& Player() { return *PlayerController::Instance(); }

}  // namespace

PlayerInteracton::PlayerInteracton() {
  // Events find the methods by these strings, so a string may change only together with the
  // animations that use it.
  Expose("FinishedAction", &PlayerInteracton::FinishedAction);
  Expose("EnableNormalDamage", &PlayerInteracton::EnableNormalDamage);
  Expose("EnableSpecialDamage", &PlayerInteracton::EnableSpecialDamage);
  Expose("DisableSpecialDamage", &PlayerInteracton::DisableSpecialDamage);
  Expose("MakeVulnerable", &PlayerInteracton::MakeVulnerable);
  Expose("ScreenShake", &PlayerInteracton::ScreenShake);
  Expose("PushForward", &PlayerInteracton::PushForward);
  Expose("AddJumpForce", &PlayerInteracton::AddJumpForce);
  Expose("AddHorizontalForce", &PlayerInteracton::AddHorizontalForce);
  Expose("EnableInVulnerable", &PlayerInteracton::EnableInVulnerable);
  Expose("DisableInVulnerable", &PlayerInteracton::DisableInVulnerable);
}

void PlayerInteracton::FinishedAction() {
  Player().GetCharacterAnimationController().FinishedAction();
}

void PlayerInteracton::EnableNormalDamage(int index) {
  Player().GetCharacterCombatController().DoNormalDamage(index);
}

void PlayerInteracton::EnableSpecialDamage() {
  Player().GetCharacterCombatController().SpecialDamage(true);
}

void PlayerInteracton::DisableSpecialDamage() {
  Player().GetCharacterCombatController().SpecialDamage(false);
}

void PlayerInteracton::MakeVulnerable() { Player().MakeVulnerable(); }

// Needs no monster, unlike the other handlers; the strength is fixed and only the duration comes
// from the event.
void PlayerInteracton::ScreenShake(float duration) { ShakeScreen(kShakeIntensity, duration); }

void PlayerInteracton::PushForward() { Player().PushForward(); }

void PlayerInteracton::AddJumpForce() { Player().GetCharacterMovementController().AddJumpForce(); }

void PlayerInteracton::AddHorizontalForce(float force) {
  Player().GetCharacterMovementController().AddHorizontalForce(force);
}

void PlayerInteracton::EnableInVulnerable() { Player().EnableInVulnerable(); }

void PlayerInteracton::DisableInVulnerable() { Player().DisableInVulnerable(); }

}  // namespace brumax
