/*
 * Connects the game to the ad mediation network held by Services. The first frame subscribes to
 * the network's start, requests both kinds of ad and initializes it; the ad events are subscribed
 * only after a successful start. A rewarded request leaves its callback in adSuccess, and the
 * network's reward event runs it. The other ad events are just logged.
 */
#include "profile/services/ad_manager.h"

#include "engine/services/ad_networks.h"
#include "engine/services/services.h"
#include "profile/services/persistent.h"

namespace brumax {
namespace {

// The services in use must supply a mediation network, since this dereferences it at each call.
AdMediation& Sdk() { return *Services::Current().adMediation; }

void Note(const std::string& line) { Log::Info("{} {}", Sdk().LogTag(), line); }

}  // namespace

void AdManager::OnCreate() { BecomePersistent(*this, instance); }

void AdManager::ShowInterstitialAds() {
  if (!Sdk().IsReady(AdKind::Interstitial)) return Note("Interstitial ad has not been cached.");
  Sdk().Show(AdKind::Interstitial);
}

void AdManager::ShowRewardedAds(std::function<void()> success) {
  // Stored before the ad is shown, so that the reward event finds this request's callback and not
  // an earlier one.
  adSuccess = std::move(success);
  if (!Sdk().IsReady(AdKind::Rewarded)) return Note("Reward video ad has not been cached.");
  Sdk().Show(AdKind::Rewarded);
}

void AdManager::InitializeSdk() {
  // Subscribed before Initialize, so that its outcome can't arrive unheard.
  Sdk().initialized.Add(this, &AdManager::OnSdkInitializedEvent);
  Sdk().SetDoNotSell(false);
  Sdk().SetAutoPause(false);
  Sdk().Load(AdKind::Rewarded);
  Sdk().Load(AdKind::Interstitial);
  Sdk().Initialize();
}

void AdManager::OnSdkInitializedEvent(bool success, const std::string& error) {
  Note(fmt::format("OnSdkInitializedEvent, success:{}, error: {}", success ? "True" : "False",
                   error));
  Note(fmt::format("OnSdkInitializedEvent, age:{}", Sdk().UserAge()));
  if (!success) return;
  InitializeInterstitialAds();
  InitializeRewardedAds();
}

void AdManager::InitializeInterstitialAds() {
  Sdk().interstitial.opened.Add(this, &AdManager::OnInterstitialAdOpenedEvent);
  Sdk().interstitial.closed.Add(this, &AdManager::OnInterstitialAdClosedEvent);
  Sdk().interstitial.failed.Add(this, &AdManager::OnInterstitialAdErorEvent);
}

void AdManager::InitializeRewardedAds() {
  Sdk().rewarded.opened.Add(this, &AdManager::OnRewardedAdOpenedEvent);
  Sdk().rewarded.closed.Add(this, &AdManager::OnRewardedAdClosedEvent);
  // The reward has an event of its own, apart from closing, so an ad that is merely closed pays
  // nothing.
  Sdk().rewardEarned.Add(this, &AdManager::OnAdReceivedRewardEvent);
  Sdk().rewarded.failed.Add(this, &AdManager::OnRewardedAdErorEvent);
}

void AdManager::OnInterstitialAdOpenedEvent() { Note("Interstitial ad opened"); }

void AdManager::OnInterstitialAdClosedEvent() { Note("Interstitial ad closed"); }

void AdManager::OnInterstitialAdErorEvent(const std::string& error) {
  Note("Interstitial ad error - " + error);
}

void AdManager::OnRewardedAdOpenedEvent() { Note("Rewarded ad opened"); }

void AdManager::OnRewardedAdClosedEvent() { Note("Rewarded ad closed"); }

void AdManager::OnAdReceivedRewardEvent() {
  // Calling an empty std::function would throw, so a request without a reward is passed over.
  if (adSuccess) adSuccess();
  Note("Rewarded ad received reward");
}

void AdManager::OnRewardedAdErorEvent(const std::string& error) {
  Note("Rewarded ad error - " + error);
}

}  // namespace brumax
