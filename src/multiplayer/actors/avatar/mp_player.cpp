/*
 * Turns the owner's input into animator triggers and charges the special. The bar's `fillAmount`
 * is itself the charge: it grows each frame once the battle has started, and at 1 the special
 * becomes ready. Using it empties the bar, and charging resumes on the next frame. The triggers
 * deal no damage themselves; that comes from the two zones, which are switched on and off
 * separately.
 */
#include "multiplayer/actors/avatar/mp_player.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui_image.h"
#include "multiplayer/actors/attacks/mp_attack_zone.h"
#include "multiplayer/actors/attacks/mp_zorvath_beam.h"
#include "multiplayer/actors/avatar/mp_player_health.h"
#include "multiplayer/actors/avatar/mp_player_movement.h"
#include "multiplayer/actors/avatar/mp_stamina.h"
#include "multiplayer/match/mp_camera.h"
#include "multiplayer/match/mp_dialogue.h"
#include "multiplayer/match/mp_ui_manager.h"
#include "profile/save/stored_keys.h"

namespace brumax {
namespace {

// Indexed by PlayerType, so the order must match that enum. The names are also part of the
// preference keys, and changing one would lose the damage stored under it.
constexpr const char* kKindNames[] = {"Bramok", "Zorvath", "Mechazorvath"};
constexpr float kDefaultDamage = 20;
constexpr float kEventShake = 10;

UiImage& SpecialBar() { return *MP_UiManager::Instance()->player1specialAttackBar; }

}  // namespace

void MP_Player::OnCreate() {
  view = gameObject.GetComponent<NetworkView>();
  movement = gameObject.GetComponent<MP_PlayerMovement>();
  stamina = gameObject.GetComponent<MP_Stamina>();
  health = gameObject.GetComponent<MP_PlayerHealth>();
  damage = Preferences::GetFloat(keys::MonsterDamage(kKindNames[int(player)]), kDefaultDamage);
  // Other copies stop here and never get `inputActions`, so whatever uses it must check the
  // ownership first.
  if (!view->IsMine()) return;
  MP_Camera::Instance()->SetUpCamera(this);
  MP_UiManager::Instance()->LocalPlayer = gameObject;
  inputActions.emplace().Enable();
}

void MP_Player::OnFirstFrame() {
  isDead = false;
  if (view->IsMine()) SetSpecialAttackBar(0);
}

void MP_Player::OnFrame() {
  if (!view->IsMine()) return;
  const auto actions = inputActions->Gameplay();
  if (actions.NormalAttack().Triggered() && stamina->canAttack) NormalAttack();
  SpecialAttackPowerUp();
  // Checked after the charging, so a special that fills up this frame can be used at once. A press
  // in the air is ignored and the charge is kept.
  if (specialAttackReady && actions.SpecialAttack().Triggered() && movement->isGrounded) {
    specialAttackReady = false;
    // Lasts until MakeVulnerable or another call to DisableInVulnerable; nothing in this class
    // ends it by time.
    health->EnableInVulnerable();
    SpecialAttack();
    SetSpecialAttackBar(0);
    SetSpecialAttackBarStatus(false);
  }
}

void MP_Player::NormalAttack() {
  // A press while the first blow is still playing asks for the second one; otherwise the first
  // starts.
  const bool chains = animator->IsInState("Attack") && animator->NormalizedTime() != 1;
  animator->SetTrigger(chains ? "Attack 2" : "Attack");
}

void MP_Player::SpecialAttackPowerUp() {
  if (specialAttackReady || !MP_Dialogue::Instance()->startBattle) return;
  // At the default of 10 seconds, a frame of 0.02 seconds adds 0.002.
  SpecialBar().fillAmount += Time::Delta() / specialAttackDuration;
  if (SpecialBar().fillAmount < 1) return;
  specialAttackReady = true;
  // The last step can overshoot, so the bar is set to exactly 1.
  SetSpecialAttackBar(1);
  SetSpecialAttackBarStatus(true);
}

void MP_Player::SpecialAttack() { animator->SetTrigger("SpecialAttack"); }

void MP_Player::SetSpecialAttackBar(float duration) { SpecialBar().fillAmount = duration; }

void MP_Player::SetSpecialAttackBarStatus(bool status) {
  const GameObject& buttonHolder = movement->specialAttackButton->transform.Parent()->gameObject;
  // Both the bar and the button's holder show the full state, and either may lack an Animator.
  for (Animator* look : {SpecialBar().gameObject.GetComponentInParent<Animator>(),
                         buttonHolder.GetComponent<Animator>()}) {
    if (look) look->SetBool("isFilled", status);
  }
}

void MP_Player::MakeVulnerable() { health->DisableInVulnerable(); }

void MP_Player::PlayGoldVfx() {
  goldEffect->Play();
  gameObject.GetComponent<AudioSource>()->PlayOneShot(coinSound);
}

void MP_Player::ScreenShake(float duration) {
  MP_Camera::Instance()->ShakeCamera(kEventShake, duration);
}

void MP_Player::ToggleFriendlyAttack(bool state) {
  damageZone->GetComponent<MP_AttackZone>()->ToggleFriendlyAttack(state);
  // The special zone need not hold a beam, whereas the normal zone must have its MP_AttackZone.
  if (auto* beam = specialDamageZone->GetComponent<MP_ZorvathBeam>()) {
    beam->ToggleFriendlyAttack(state);
  }
}

}  // namespace brumax
