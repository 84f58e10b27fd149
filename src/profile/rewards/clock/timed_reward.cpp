/*
 * Unlocks a reward when enough time has passed since the claim date, which is held as text and
 * read anew at each check. Init begins the checks, and they end when the reward is ready. A claim
 * replaces the text, hands it to listeners for storing and starts the checks again.
 */
#include "profile/rewards/clock/timed_reward.h"

#include "engine/storage/culture.h"
#include "profile/rewards/clock/internet_manager.h"
#include "profile/rewards/stored_time.h"

namespace brumax {
namespace {

DateTime Now() { return InternetManager::Instance()->GetCurrentDateTime(); }

// A claim after now counts from now.
std::optional<DateTime> ClaimOf(const std::string& text) {
  const std::optional<DateTime> claim = ReadZonelessText(text, Now());
  return claim ? std::optional(std::min(*claim, Now())) : std::nullopt;
}

}  // namespace

void TimedReward::Init(Component& owner, std::string rewardClaimDate, TimeType timeType,
                       double nextRewardDelay, float checkingInterval) {
  this->owner = owner;
  this->rewardClaimDate = std::move(rewardClaimDate);
  this->timeType = timeType;
  this->nextRewardDelay = nextRewardDelay;
  this->checkingInterval = checkingInterval;
  StartChecking();
}

void TimedReward::CheckTimer() {
  if (isRewardReady) return;
  ShowNextRewardTime();
  const std::optional<DateTime> claim = ClaimOf(rewardClaimDate);
  // The elapsed seconds are turned into the delay's unit: with hours and a delay of 2, 7200 / 3600
  // = 2 unlocks it. A date that can't be read unlocks it too.
  if (!claim || (Now() - *claim) / SecondsIn(timeType) >= nextRewardDelay) TimedRewardUnlocked();
}

void TimedReward::ShowNextRewardTime() const {
  const DateTime claim = ClaimOf(rewardClaimDate).value_or(Now());
  UpdateTimerDisplay(Now(), AddDuration(claim, int(nextRewardDelay)));
}

void TimedReward::ClaimTimedReward() {
  if (!IsInternetTimeLoaded()) return;
  rewardClaimDate = Culture::Current().DateTimeText(Now());
  RewardPlayer.Raise(rewardClaimDate);
  // The flag has to be down before StartChecking, or the new loop would end without a check.
  isRewardReady = false;
  ShowNextRewardTime();
  StartChecking();
}

void TimedReward::TimedRewardUnlocked() {
  // Set before the event, so that listeners already find IsRewardReady true.
  isRewardReady = true;
  OnRewardReadyToBeCollected.Raise();
}

void TimedReward::UpdateTimerDisplay(DateTime current, DateTime next) const {
  OnTimerUpdated.Raise(CountdownText(next - current));
}

}  // namespace brumax
