/*
 * Starts the ad network and shows two placements, a rewarded one and an interstitial. Their ids
 * are filled in on the first frame, so shows have to come after it.
 */
#include "profile/services/second_ad_manager.h"

#include "engine/services/services.h"
#include "profile/services/persistent.h"

namespace brumax {
namespace {

PlacementAds& Network() { return *Services::Current().placementAds; }

}  // namespace

void SecondAdManager::OnCreate() { BecomePersistent(*this, instance); }

void SecondAdManager::ShowRewardedAds(std::function<void()> success) {
  adSuccess = std::move(success);
  Network().Show(_rewardedAdUnitId);
}

void SecondAdManager::ShowInterstitialAds() { Network().Show(_interstitialAdUnitId); }

void SecondAdManager::InitializeAds() {
  _gameId = _androidGameId;
  _interstitialAdUnitId = _androidinterstitialId;
  _rewardedAdUnitId = _androidRewardedId;
  // Subscribed before the early return, so results also arrive when the network was initialised
  // already.
  Network().showComplete.Add(this, &SecondAdManager::OnShowComplete);
  if (Network().IsInitialized() || !Network().IsSupported()) return;
  Network().Initialize(_gameId, _testMode);
  Network().Load(_interstitialAdUnitId);
  Network().Load(_rewardedAdUnitId);
}

void SecondAdManager::OnShowComplete(const std::string& placement,
                                     PlacementAds::Completion completion) {
  const bool watched = completion == PlacementAds::Completion::Completed;
  // The event reports whichever placement was shown, so the id is compared too: a finished
  // interstitial grants nothing.
  if (placement == _rewardedAdUnitId && watched && adSuccess) adSuccess();
}

}  // namespace brumax
