/*
 * Keeps an avatar's health the same on both clients while its owner alone runs the death.
 * `ReduceHealth` filters a blow on the copy that saw it and sends a call; `NetWorkReduceHealth`
 * answers on both copies, and either opens a short pause against further blows or marks the player
 * dead. The owner's copy then goes through `Die`, which waits before it tells the match, and
 * `Revive` refills both copies by another call. `OnCreate` must run first, since it finds the
 * `view` that carries these calls.
 */
#include "multiplayer/actors/avatar/mp_player_health.h"

#include "battle/common/ai_utility.h"
#include "battle/modes/effects/slow_mo.h"
#include "engine/anim/animator.h"
#include "engine/core/number_text.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "multiplayer/actors/avatar/mp_player.h"
#include "multiplayer/actors/avatar/mp_player_movement.h"
#include "multiplayer/match/mp_game_mode.h"
#include "multiplayer/match/mp_ui_manager.h"
#include "multiplayer/net/protocol.h"

namespace brumax {
namespace {

constexpr float kHitDelay = 1;
constexpr float kDyingTime = 2;

}  // namespace

void MP_PlayerHealth::OnCreate() {
  player = gameObject.GetComponent<MP_Player>();
  movement = gameObject.GetComponent<MP_PlayerMovement>();
  view = gameObject.GetComponent<NetworkView>();
  view->Answer(calls::kReduceHealth, this, &MP_PlayerHealth::NetWorkReduceHealth);
  view->Answer(calls::kStartSlowMo, this, &MP_PlayerHealth::StartSlowMo);
  view->Answer(calls::kRevive, this, &MP_PlayerHealth::NetworkRevive);
}

void MP_PlayerHealth::ReduceHealth(float amount) {
  // This filter runs only on the copy that reports. Once sent, a blow is applied even where the
  // receiving copy has `delay` set.
  if (!isInvulnerable && !delay && currentHealth > 0) view->CallAll(calls::kReduceHealth, amount);
}

void MP_PlayerHealth::NetWorkReduceHealth(float amount) {
  // Both clients may report the blow that kills.
  if (currentHealth <= 0) return;
  hitEffect->Play();
  OnHit.Raise();
  ResetAnimTrigger("Respawn");
  if (view->IsMine() && movement->isGrounded) anim->SetTrigger("Hurt");
  // Releases an avatar that an animation was holding. It has to come before `Die`, which holds the
  // avatar again.
  movement->EnablePlayerMovement();
  // Stops at zero: with 10 left, a blow of 25 gives 0, so neither the bar nor the number goes
  // negative.
  currentHealth = std::max(currentHealth - amount, 0.f);
  ShowDamagePop(amount);
  UpdateUI();

  if (currentHealth > 0) {
    StartRoutine(HitDelay());
    return;
  }
  // Set on both copies at once, whereas the match hears of the death only after the 2 seconds in
  // `Die`.
  player->isDead = true;
  if (view->IsMine()) StartRoutine(Die());
}

Routine MP_PlayerHealth::HitDelay() {
  delay = true;
  co_await Seconds(kHitDelay);
  delay = false;
}

Routine MP_PlayerHealth::Die() {
  ResetAnimTrigger("Hurt");
  anim->SetTrigger("Die");
  view->CallAll(calls::kStartSlowMo);
  movement->DisablePlayerMovement();
  co_await Seconds(kDyingTime);
  MP_GameMode::Instance()->PlayerKilled();
}

void MP_PlayerHealth::StartSlowMo() { SlowMo::Instance()->ActivateSlowMo(); }

void MP_PlayerHealth::Revive() {
  // The triggers are handled on this copy only; health and `isDead` are restored on both through
  // the call.
  ResetAnimTrigger("Die");
  anim->SetTrigger("Respawn");
  view->CallAll(calls::kRevive);
}

void MP_PlayerHealth::NetworkRevive() {
  currentHealth = maxHealth;
  UpdateUI();
  player->isDead = false;
  OnRevived.Raise();
}

void MP_PlayerHealth::UpdateUI() {
  const Ref<MP_UiManager> hud = MP_UiManager::Instance();
  // Each client shows its own avatar in the first slot, so the two screens are mirrored.
  const bool mine = view->IsMine();
  (mine ? hud->player1healthBar : hud->player2HealthBar)->fillAmount = currentHealth / maxHealth;
  (mine ? hud->player1HealthText : hud->player2HealthText)->text = NumberText(currentHealth);
}

void MP_PlayerHealth::ResetAnimTrigger(std::string_view trigger) {
  if (anim->GetBool(trigger)) anim->ResetTrigger(trigger);
}

void MP_PlayerHealth::ShowDamagePop(float amount) {
  AIUtility::ShowDamagePop(transform, DamgePopUp, offset, randomIntensity, amount);
}

Routine MP_PlayerHealth::KnockBack(float knockDownDuration, float knockDownPower,
                                   Ref<Transform> obj) {
  return AIUtility::KnockBack(gameObject.GetComponent<RigidBody>(), knockDownDuration,
                              knockDownPower, obj);
}

}  // namespace brumax
