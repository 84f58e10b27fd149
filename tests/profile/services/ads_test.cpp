/*
 * Tests when watching an ad earns a reward, using local ad networks whose panels are closed by the
 * test. Each panel that opens leaves itself in `showing`, and Watch lets time pass before it
 * closes that panel. The callbacks given to Ads only count, so a reward shows as a change in
 * `respawns` or `swaps`.
 */
#include "profile/services/ads.h"

#include "engine/services/local/local_ads.h"
#include "profile/services/ad_manager.h"
#include "profile/services/second_ad_manager.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

class AdsTest : public EngineTest {
 protected:
  AdsTest() {
    const TemplateOf<PlaceholderAd> panel(
        "Ad", [this](GameObject& object) { showing = object.AddComponent<PlaceholderAd>(); });
    config.services.adMediation = std::make_shared<LocalAdMediation>(panel);
    config.services.placementAds = std::make_shared<LocalPlacementAds>(panel);
    // The base fixture's engine started without these networks. Ads is spawned after the restart,
    // as it would otherwise go down with the old engine.
    Restart();
    ads = Spawn<Ads>();
    ads->respawnPlayer = [this] { ++respawns; };
    ads->switchCharacter = [this] { ++swaps; };
    ads->isPlayerDead = [this] { return dead; };
  }

  void Watch(float seconds) {
    Pass(seconds);
    showing->Close();
    Step();
  }

  Ref<PlaceholderAd> showing;
  Ref<Ads> ads;
  int respawns = 0, swaps = 0;
  bool dead = false;
};

TEST_F(AdsTest, WithoutAManagerRespawnsAndSwapsAreFree) {
  ads->StandardAd();
  ads->RewarededAdRespawn();
  ads->RewardedAdSwapCharacter();
  // A dead player can't swap, so `swaps` stays at 1 from the call before.
  dead = true;
  ads->RewardedAdSwapCharacter();
  EXPECT_EQ(respawns, 1);
  EXPECT_EQ(swaps, 1);
  EXPECT_FALSE(showing);
}

TEST_F(AdsTest, ARewardTakesThreeRealSecondsAndIsGivenOnce) {
  Spawn<AdManager>();
  Step();
  ads->RewarededAdRespawn();
  EXPECT_EQ(Time::Scale(), 1);
  // Just short of three seconds, so nothing is earned. The standard ad after it runs for longer
  // but carries no reward.
  Watch(2.9f);
  ads->StandardAd();
  Watch(4);
  EXPECT_EQ(respawns, 0);

  // With game time stopped, the reward can come only if the panel counts real time. The second
  // request finds no ad ready and must not earn a second respawn.
  Time::SetScale(0);
  ads->RewarededAdRespawn();
  ads->RewarededAdRespawn();
  EXPECT_TRUE(WasLogged("Reward video ad has not been cached."));
  Watch(7);
  EXPECT_EQ(respawns, 1);
}

TEST_F(AdsTest, ARewardWhoseSceneIsGoneDoesNothing) {
  Spawn<AdManager>();
  Step();
  ads->RewarededAdRespawn();
  // The panel outlives the scene, so closing it must not reach the Ads that went with the old one.
  engine->Open("Second");
  Watch(4);
  EXPECT_EQ(respawns, 0);
}

TEST_F(AdsTest, TheSecondNetworkRewardsOnlyAWatchedRewardedPlacement) {
  auto& second = Spawn<SecondAdManager>();
  Step();
  second.ShowRewardedAds(ads->respawnPlayer);
  Watch(1);
  second.ShowInterstitialAds();
  Watch(4);
  EXPECT_EQ(respawns, 0);
  second.ShowRewardedAds(ads->respawnPlayer);
  Watch(4);
  EXPECT_EQ(respawns, 1);
}

}  // namespace
}  // namespace brumax
