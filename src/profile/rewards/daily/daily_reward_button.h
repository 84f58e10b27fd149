// One day of the daily rewards: claimed, ready, or still to come.
#pragma once

#include "engine/core/component.h"
#include "profile/rewards/daily/daily_reward_database.h"

namespace brumax {

struct Sprite;
class UiButton;
class UiImage;
class UiText;

// The state isn't recorded in a field: it exists only in the widgets, as the last state method
// left them.
class DailyRewardButton : public Component {
 public:
  // Set along with the picture. The manager's payout goes by the database instead.
  RewardType rewardType = RewardType::Gold;
  Ref<UiText> dayDisplay, rewardAmountDisplay;
  Ref<UiButton> button;
  Ref<GameObject> claimedImage, focusImage;
  Ref<UiImage> rewardImage;

  void SetTexts(const std::string& day, const std::string& rewardAmount);
  void AssignRewardImage(RewardType type, const Sprite* picture);
  UiButton& RewardButon() const { return *button; }

  void RewardClaimed();
  // Only blocks the press. ResetReward also removes the claimed mark.
  void RewardNotReached();
  void CurrentReward();
  void ResetReward();
};

}  // namespace brumax
