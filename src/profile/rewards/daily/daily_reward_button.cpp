/*
 * Shows a day's state through three things: whether the button can be pressed, the claimed mark
 * and the focus mark. The caller decides which state applies.
 */
#include "profile/rewards/daily/daily_reward_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace brumax {

void DailyRewardButton::SetTexts(const std::string& day, const std::string& rewardAmount) {
  button->gameObject.name = "Day" + day;
  dayDisplay->text = "Day " + day;
  rewardAmountDisplay->text = rewardAmount;
}

void DailyRewardButton::AssignRewardImage(RewardType type, const Sprite* picture) {
  rewardType = type;
  rewardImage->sprite = picture;
}

void DailyRewardButton::RewardClaimed() {
  button->interactable = false;
  claimedImage->SetActive(true);
  focusImage->SetActive(false);
}

void DailyRewardButton::RewardNotReached() { button->interactable = false; }

void DailyRewardButton::CurrentReward() {
  // The claimed mark may still be there from the last cycle, so it is taken away as well.
  button->interactable = true;
  claimedImage->SetActive(false);
  focusImage->SetActive(true);
}

void DailyRewardButton::ResetReward() {
  button->interactable = false;
  // The focus mark is left as it is; only RewardClaimed hides it.
  claimedImage->SetActive(false);
}

}  // namespace brumax
