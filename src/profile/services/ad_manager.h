// Starts the ad mediation network and shows its advertisements. It outlives scenes.
#pragma once

#include "engine/core/component.h"

namespace brumax {

class AdManager : public Component {
 public:
  static Ref<AdManager> Instance() { return instance; }

  void OnCreate() override;
  void OnFirstFrame() override { InitializeSdk(); }

  void ShowInterstitialAds();
  // With no advertisement ready, the reward simply doesn't happen.
  void ShowRewardedAds(std::function<void()> success);

 private:
  void InitializeSdk();
  void OnSdkInitializedEvent(bool success, const std::string& error);
  void InitializeInterstitialAds();
  void InitializeRewardedAds();

  void OnInterstitialAdOpenedEvent();
  void OnInterstitialAdClosedEvent();
  void OnInterstitialAdErorEvent(const std::string& error);
  void OnRewardedAdOpenedEvent();
  void OnRewardedAdClosedEvent();
  void OnAdReceivedRewardEvent();
  void OnRewardedAdErorEvent(const std::string& error);

  std::function<void()> adSuccess;  // the latest request's reward

  static inline Ref<AdManager> instance;
};

}  // namespace brumax
