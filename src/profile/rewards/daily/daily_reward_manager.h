// Offers the next reward of the cycle a set time after the last one was claimed, and opens its
// window when one is ready. The wait goes on while the game is closed, and is measured in universal
// time. A reward that is ready stays so until it is claimed.
#pragma once

#include <optional>

#include "engine/core/template.h"
#include "engine/storage/date_time.h"
#include "profile/rewards/countdown.h"
#include "profile/rewards/daily/daily_reward_button.h"

namespace brumax {

class DailyRewardManager : public Component {
 public:
  // The internet clock in place of the device's; nothing can be claimed until it has loaded.
  bool useServerTime = false;
  Ref<UiText> nextRewardDisplay;
  // Every day but the last gets a button from the template, in the grid.
  Ref<GameObject> dailyButtonGrid;
  TemplateOf<DailyRewardButton> dailyButtonPrefab;
  Ref<DailyRewardButton> lastDailyButton;
  Ref<GameObject> dailyRewardCanvas;
  // The pop-up that claims the reward.
  Ref<GameObject> rewardCanvas;
  Ref<UiImage> rewardImage;
  Ref<UiText> rewardAmountText;
  Ref<UiButton> claimButton;
  // A place for a badge; the manager opens the window itself instead.
  Ref<GameObject> rewardNotification;
  // `errorInfo` stands in for `rewardPanel` while internet time is missing.
  Ref<GameObject> rewardPanel, errorInfo;
  const Sprite *goldImage = nullptr, *gemImage = nullptr;
  DailyRewardDatabase rewardDatabase;
  TimeType timeType = TimeType::Seconds;
  double nextRewardDelay = 20;
  float checkForRewardDelay = 5;

  void OnFirstFrame() override;

  void ClaimReward();
  void OnRewardButtonClicked();
  void InternetStatus(bool isConnected);
  void ActivateReward();
  void ShowNextRewardTime();
  void UpdateDailyButtons();
  void CheckForReward();
  DateTime AddDuration(DateTime time, int duration) const;

 private:
  void Initialized();
  void AddDayButton(DailyRewardButton& button);
  Routine CheckReadiness();
  bool HasClock() const;
  DateTime Now() const;
  // A claim time after now is taken as now, and stored so.
  std::optional<DateTime> ClaimTime() const;
  static void StoreClaimTime(DateTime time);
  const Sprite* PictureOf(const Reward& reward) const;

  std::vector<Ref<DailyRewardButton>> dailyButtons;
  int nextRewardIndex = 0;
  bool isRewardReady = false;
};

}  // namespace brumax
