// A reward that can be claimed again once an interval has passed on the internet clock.
#pragma once

#include "profile/rewards/clock/internet_timer.h"

namespace brumax {

class TimedReward final : public InternetTimer {
 public:
  Event<> OnRewardReadyToBeCollected;
  // With the date-time text to store and hand to `Init` next time.
  Event<const std::string&> RewardPlayer;
  Event<const std::string&> OnTimerUpdated;
  double nextRewardDelay = 20;

  // Without a claim date, the reward is ready at the first check.
  void Init(Component& owner, std::string rewardClaimDate, TimeType timeType,
            double nextRewardDelay, float checkingInterval);
  void CheckTimer() override;
  void ShowNextRewardTime() const;
  // Starts the next interval. Needs internet time.
  void ClaimTimedReward();
  void TimedRewardUnlocked();
  void UpdateTimerDisplay(DateTime current, DateTime next) const;

 private:
  std::string rewardClaimDate;
};

}  // namespace brumax
