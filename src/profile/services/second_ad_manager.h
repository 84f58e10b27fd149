// The second advertisement network, started and kept ready in reserve. It outlives scenes.
#pragma once

#include "engine/core/component.h"
#include "engine/services/ad_networks.h"

namespace brumax {

class SecondAdManager : public Component {
 public:
  // Null until the first manager's `OnCreate` has run.
  static Ref<SecondAdManager> Instance() { return instance; }

  std::string _androidGameId, _iOSGameId;
  std::string _androidinterstitialId = "Interstitial_Android";
  std::string _iOsInterstitialId = "Interstitial_iOS";
  std::string _androidRewardedId = "Rewarded_Android";
  std::string _iOSRewardedId = "Rewarded_iOS";
  // Read once, when the network is initialised; a later change has no effect.
  bool _testMode = true;

  void OnCreate() override;
  void OnFirstFrame() override { InitializeAds(); }

  // `success` replaces that of an earlier request, and runs only if the rewarded ad is completed.
  void ShowRewardedAds(std::function<void()> success);
  void ShowInterstitialAds();

 private:
  void InitializeAds();
  void OnShowComplete(const std::string& placement, PlacementAds::Completion completion);

  // Empty until `InitializeAds` copies the Android values into them.
  std::string _gameId, _interstitialAdUnitId, _rewardedAdUnitId;
  std::function<void()> adSuccess;

  // Set by the first manager; a later one finds it taken and is destroyed.
  static inline Ref<SecondAdManager> instance;
};

}  // namespace brumax
