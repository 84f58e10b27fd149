/*
 * Pairs each rewarded ad button with a reward function and hands it to AdManager through Offer.
 * The reward runs later, so it finds its receiver through the Instance calls at that time. When
 * Offer returns false, the caller decides whether the reward is given free.
 */
#include "profile/services/ads.h"

#include "profile/economy/currency_manager.h"
#include "profile/economy/shop_manager.h"
#include "profile/rewards/clock/check_internet.h"
#include "profile/services/ad_manager.h"

namespace brumax {
namespace {

// An advertisement can outlast the scene that asked for it, so each reward looks for its receiver.

void Respawn() {
  if (!Ads::Instance() || !Ads::Instance()->respawnPlayer) return;
  Ads::Instance()->respawnPlayer();
  Ads::Instance()->OnRespawnPaid.Raise();
}

void SwapCharacter() {
  if (Ads::Instance() && Ads::Instance()->switchCharacter) Ads::Instance()->switchCharacter();
}

void DoubleGold() {
  if (!CurrencyManager::Instance()) return;
  CurrencyManager::Instance()->DoubleGold();
  if (Ads::Instance()) Ads::Instance()->OnDoubleGoldPaid.Raise();
}

void GiveSpinTicket() {
  if (ShopManager::Instance()) ShopManager::Instance()->AddSpinTicket(1);
}

// False if there is no `AdManager` to ask.
bool Offer(void (*reward)()) {
  if (AdManager::Instance()) AdManager::Instance()->ShowRewardedAds(reward);
  // With an AdManager but no ad ready this is still true, so the reward is neither paid nor given
  // free.
  return AdManager::Instance();
}

}  // namespace

void Ads::StandardAd() {
  if (AdManager::Instance()) AdManager::Instance()->ShowInterstitialAds();
}

void Ads::RewarededAdRespawn() {
  if (!Offer(Respawn)) Respawn();
}

void Ads::RewardedAdDoubleGold() { Offer(DoubleGold); }

void Ads::RewardedAdSpin() { Offer(GiveSpinTicket); }

void Ads::RewardedAdSwapCharacter() {
  // Checked before the ad is offered; without an isPlayerDead hook the player counts as alive.
  if (isPlayerDead && isPlayerDead()) return;
  if (!Offer(SwapCharacter)) SwapCharacter();
}

void Ads::SpinTicketButton() {
  CheckInternet::Instance()->IsConnetedToInternet([] { Offer(GiveSpinTicket); },
                                                  [] {
                                                    // Looked up when the answer comes, since the menu
                                                    // may be gone by then.
                                                    if (Ads::Instance() && Ads::Instance()->offline)
                                                      Ads::Instance()->offline();
                                                  });
}

void SlotMachineHandler::OnSlotRewardReceive(int count) {
  ShopManager::Instance()->AddGem(float(count));
  Log::Info("count: {}", count);
}

}  // namespace brumax
