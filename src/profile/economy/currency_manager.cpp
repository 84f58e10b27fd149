/*
 * Keeps two figures for gold and gems: what this run has earned, in the fields, and the lifetime
 * total, in the store. Both currencies go through Earn, which saves first and then animates the
 * label. Spin tickets differ, as their field mirrors the stored total itself.
 */
#include "profile/economy/currency_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/scenes.h"
#include "engine/ui/ui_text.h"
#include "profile/economy/counter.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"

namespace brumax {

void CurrencyManager::OnFirstFrame() {
  Gold = Gem = 0;
  if (GoldDisplay) GoldDisplay->text = "0";
  SpinTicket = SecureStore::GetInt(keys::kTotalSpinTicket);
}

void CurrencyManager::AddGold(float amount) { Earn(keys::kTotalGold, Gold, amount, GoldDisplay); }

void CurrencyManager::AddGem(float amount) { Earn(keys::kGem, Gem, amount, GemDisplay); }

void CurrencyManager::AddSpinTicket(int amount) {
  // The field is written back as the whole total, so OnFirstFrame must have loaded it before the
  // first gain.
  SpinTicket += amount;
  SecureStore::SetInt(keys::kTotalSpinTicket, SpinTicket);
  if (SpinTicketCollectedDisplay) {
    SpinTicketCollectedDisplay->text = fmt::format("+{} Spin Ticket", amount);
  }
  if (SpinTicketDisplay) SpinTicketDisplay->text = std::to_string(SpinTicket);
  if (spinTicketNotification) spinTicketNotification->Call("Play");
}

void CurrencyManager::DoubleGold() {
  // Kept for the game over label, because Earn changes `Gold`.
  const float before = Gold;
  // `Gold` goes in twice, as the reference to raise and as an amount passed by value. With 50
  // earned, the store gains 50 and the field becomes 100.
  Earn(keys::kTotalGold, Gold, Gold, GoldDisplay);
  StartRoutine(CountOn(gameoverGoldDisplay, before, Gold, TransitionDuration));
}

void CurrencyManager::SaveCurrency(std::string_view key, float amount) {
  SecureStore::SetFloat(key, amount);
}

void CurrencyManager::ClearCurrency() {
  SecureStore::DeleteAll();
  Scenes::Load(Scenes::ActiveIndex());
}

void CurrencyManager::Earn(std::string_view key, float& earned, float amount, Ref<UiText> display) {
  SaveCurrency(key, SecureStore::GetFloat(key) + amount);
  // The animation gets its end values now, before `earned` moves on. With 20 earned and a gain of
  // 5 it counts from 20 to 25.
  StartRoutine(CountOn(display, earned, earned + amount, TransitionDuration));
  earned += amount;
}

}  // namespace brumax
