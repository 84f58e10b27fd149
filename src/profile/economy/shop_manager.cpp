/*
 * Keeps gold and gems in memory and writes every change through to `SecureStore`, with `Change` as
 * the one path for gains and costs. Spin tickets have no copy in memory: they are read from the
 * store whenever they are changed or shown. `OnFirstFrame` must have loaded the totals before a
 * change, or the change would be added to zero and stored.
 */
#include "profile/economy/shop_manager.h"

#include "engine/core/number_text.h"
#include "engine/ui/ui_text.h"
#include "profile/economy/counter.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"

namespace brumax {

constexpr float kCountDelay = 0.1f;
constexpr float kIconInterval = 0.1f;

void ShopManager::OnFirstFrame() {
  Gem = SecureStore::GetFloat(keys::kGem);
  Gold = SecureStore::GetFloat(keys::kTotalGold);
  gemDisplay->text = NumberText(Gem);
  goldDisplay->text = NumberText(Gold);
  CheckIfSpinTicket();
}

void ShopManager::AddGold(float amount) {
  Change(keys::kTotalGold, Gold, amount, goldDisplay);
  StartRoutine(StreamIcons(GoldPrefeb));
}

void ShopManager::AddGem(float amount) {
  Change(keys::kGem, Gem, amount, gemDisplay);
  StartRoutine(StreamIcons(GemPrefab));
}

void ShopManager::ReduceGold(float amount) { Change(keys::kTotalGold, Gold, -amount, goldDisplay); }

void ShopManager::ReduceGem(float amount) { Change(keys::kGem, Gem, -amount, gemDisplay); }

void ShopManager::AddSpinTicket(int amount) {
  SecureStore::SetInt(keys::kTotalSpinTicket, SecureStore::GetInt(keys::kTotalSpinTicket) + amount);
  CheckIfSpinTicket();
}

void ShopManager::CheckIfSpinTicket() {
  const int tickets = SecureStore::GetInt(keys::kTotalSpinTicket);
  spinTicketDisplay->text = std::to_string(tickets);
  spinTicketNotification->SetActive(tickets > 0);
}

void ShopManager::SaveCurrency(std::string_view key, float amount) {
  SecureStore::SetFloat(key, amount);
}

void ShopManager::Change(std::string_view key, float& total, float amount, Ref<UiText> display) {
  // The count takes its two ends before `total` moves: 100 gold and a gain of 50 run from 100 to
  // 150. The store gets the new total without waiting for the label.
  StartRoutine(Count(display, total, total + amount));
  total += amount;
  SaveCurrency(key, total);
}

Routine ShopManager::Count(Ref<UiText> display, float from, float to) {
  co_await Seconds(kCountDelay);
  co_await CountOn(display, from, to, TransitionDuration);
}

Routine ShopManager::StreamIcons(Template icon) {
  // `spawn` is shared by gold and gems and stays set through each wait, so a gain during a running
  // stream adds no icons of its own.
  for (int i = 0; i < PrefabAmount && !spawn; ++i) {
    spawn = true;
    icon.Instantiate(&currecySpawnPosition->transform);
    co_await Seconds(kIconInterval);
    spawn = false;
  }
}

}  // namespace brumax
