/*
 * Counts stamina on the owner's copy and sends both clients the fraction to draw. `ReduceStamina`
 * spends a step and halts the refill; `EnableStaminaIncrease` ends the attack and lets `OnFrame`
 * start the repeating refill again.
 */
#include "multiplayer/actors/avatar/mp_stamina.h"

#include "engine/ui/ui_image.h"
#include "multiplayer/match/mp_ui_manager.h"
#include "multiplayer/net/protocol.h"

namespace brumax {
namespace {

constexpr const char* kRefill = "IncreaseStamina";

}  // namespace

MP_Stamina::MP_Stamina() { Expose(kRefill, &MP_Stamina::IncreaseStamina); }

void MP_Stamina::OnCreate() {
  view = gameObject.GetComponent<NetworkView>();
  view->Answer(calls::kSetStamina, this, &MP_Stamina::SetStamina);
  if (view->IsMine()) SetMaxStamina(maxStamina);
}

void MP_Stamina::OnFrame() {
  if (!view->IsMine() || !canRegenerate || regenStarted || attacking) return;
  // Keeps later frames from starting a second repeat. With the defaults, an empty bar gets steps
  // at 1, 1.5 and 2 seconds.
  regenStarted = true;
  InvokeRepeating(kRefill, staminDelay, staminaInterval);
}

void MP_Stamina::SetMaxStamina(float amount) {
  maxStamina = currentStamina = amount;
  Publish();
}

void MP_Stamina::IncreaseStamina() {
  if (!view->IsMine() || currentStamina >= maxStamina) return;
  canAttack = true;
  ++currentStamina;
  Publish();
  // Exact comparison works for a whole `maxStamina`, as the count moves in steps of one.
  if (currentStamina != maxStamina) return;
  canRegenerate = regenStarted = false;
  CancelInvoke(kRefill);
}

void MP_Stamina::ReduceStamina() {
  if (!view->IsMine()) return;
  if (currentStamina > 0) {
    --currentStamina;
    Publish();
    if (currentStamina == 0) {
      canAttack = false;
      canRegenerate = true;
    }
  }
  // Runs even with nothing left to spend, so the refill waits until the attack is over.
  StopStaminaIncrease();
}

void MP_Stamina::StopStaminaIncrease() {
  if (!view->IsMine()) return;
  attacking = true;
  CancelInvoke(kRefill);
}

void MP_Stamina::EnableStaminaIncrease() {
  if (!view->IsMine()) return;
  regenStarted = attacking = false;
  canRegenerate = true;
}

void MP_Stamina::Publish() { view->CallAll(calls::kSetStamina, currentStamina / maxStamina); }

void MP_Stamina::SetStamina(float amount) {
  const Ref<MP_UiManager> hud = MP_UiManager::Instance();
  (view->IsMine() ? hud->player1Stamina : hud->player2Stamina)->fillAmount = amount;
}

}  // namespace brumax
