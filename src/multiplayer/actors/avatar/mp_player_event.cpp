/*
 * Exposes actions of the player's components by name, so that they can be called without knowing
 * which component does the work. Most go through Relay, which is given the component's type and
 * the method; the last two have bodies here. The names are plain strings, so renaming a method
 * leaves its exposed name as it was, and a changed string must be changed for its callers too.
 */
#include "multiplayer/actors/avatar/mp_player_event.h"

#include "battle/actors/player_controller.h"
#include "multiplayer/actors/avatar/mp_player.h"
#include "multiplayer/actors/avatar/mp_player_health.h"
#include "multiplayer/actors/avatar/mp_player_movement.h"
#include "multiplayer/actors/avatar/mp_stamina.h"

namespace brumax {

MP_PlayerEvent::MP_PlayerEvent() {
  using Self = MP_PlayerEvent;
  using Player = MP_Player;
  using Health = MP_PlayerHealth;
  using Movement = MP_PlayerMovement;
  using Stamina = MP_Stamina;
  // A zone strikes on being shown, so each blow needs its disabling before the next enabling.
  Expose("EnableDamage", &Self::Relay<Player, &Player::EnableDamage>);
  Expose("DisableDamage", &Self::Relay<Player, &Player::DisableDamage>);
  Expose("EnableSpecialDamage", &Self::Relay<Player, &Player::EnableSpecialDamage>);
  Expose("DisableSpecialDamage", &Self::Relay<Player, &Player::DisableSpecialDamage>);
  // Reaches the same health method as DisableInVulnerable below, by way of MP_Player. Either one
  // ends the invulnerability that starts with a special.
  Expose("MakeVulnerable", &Self::Relay<Player, &Player::MakeVulnerable>);
  Expose("EnableInVulnerable", &Self::Relay<Health, &Health::EnableInVulnerable>);
  Expose("DisableInVulnerable", &Self::Relay<Health, &Health::DisableInVulnerable>);
  Expose("DisablePlayerMovement", &Self::Relay<Movement, &Movement::DisablePlayerMovement>);
  Expose("EnablePlayerMovement", &Self::Relay<Movement, &Movement::EnablePlayerMovement>);
  Expose("AddJumpForce", &Self::Relay<Movement, &Movement::AddJumpForce>);
  Expose("Land", &Self::Relay<Movement, &Movement::Land>);
  Expose("WalkParticle", &Self::Relay<Movement, &Movement::WalkParticle>);
  Expose("ReduceStamina", &Self::Relay<Stamina, &Stamina::ReduceStamina>);
  Expose("StopStaminaIncrease", &Self::Relay<Stamina, &Stamina::StopStaminaIncrease>);
  Expose("EnableStaminaIncrease", &Self::Relay<Stamina, &Stamina::EnableStaminaIncrease>);
  Expose("ScreenShake", &Self::ScreenShake);
  Expose("PushForward", &Self::PushForward);
}

void MP_PlayerEvent::ScreenShake(float duration) {
  // Used unchecked, so this object must be the player's or lie beneath it.
  gameObject.GetComponentInParent<MP_Player>()->ScreenShake(duration);
}

// It is the single-player monster that this pushes, and a match has none.
void MP_PlayerEvent::PushForward() {
  if (PlayerController::Instance()) PlayerController::Instance()->PushForward();
}

}  // namespace brumax
