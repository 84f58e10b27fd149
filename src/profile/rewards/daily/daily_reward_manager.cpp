/*
 * Pays out a repeating cycle of rewards, one for each interval. The next reward's index and the
 * last claim's time are stored, and all else is worked out from them. On the first frame the day
 * buttons are built, then a routine compares the time since the claim with the delay. When that is
 * reached, ActivateReward opens the reward for claiming; ClaimReward pays it, moves the index on,
 * stores both values and lets the checks resume.
 */
#include "profile/rewards/daily/daily_reward_manager.h"

#include "engine/storage/culture.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "profile/economy/shop_manager.h"
#include "profile/rewards/clock/internet_manager.h"
#include "profile/rewards/stored_time.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"

namespace brumax {

void DailyRewardManager::OnFirstFrame() {
  Initialized();
  // Leaves a single readiness loop running, even if this is called again.
  StopAllRoutines();
  StartRoutine(CheckReadiness());
}

void DailyRewardManager::ClaimReward() {
  // Until internet time has loaded, Now would give the device's time, which must not be stored as
  // a claim when server time is wanted.
  if (!isRewardReady || !HasClock()) return;
  const Reward& reward = rewardDatabase.GetReward(nextRewardIndex);
  if (reward.Type == RewardType::Gem) {
    ShopManager::Instance()->AddGem(float(reward.Amount));
  } else {
    ShopManager::Instance()->AddGold(float(reward.Amount));
  }
  rewardCanvas->SetActive(false);
  // In a cycle of 7 days, index 6 is followed by 0. The reward was looked up before this step, so
  // the payout is for the day just claimed.
  nextRewardIndex = (nextRewardIndex + 1) % rewardDatabase.totalDays();
  SecureStore::SetInt(keys::kNextRewardIndex, nextRewardIndex);
  // The index and the time are both stored before UpdateDailyButtons, which reads them to tell a
  // finished cycle from one that hasn't begun.
  StoreClaimTime(Now());
  ShowNextRewardTime();
  UpdateDailyButtons();
  isRewardReady = false;
}

void DailyRewardManager::OnRewardButtonClicked() {
  // All day buttons share this handler, and it goes by nextRewardIndex, not by the button pressed.
  // ActivateReward doesn't test the time, so the other days' buttons must stay blocked.
  ActivateReward();
  rewardCanvas->SetActive(true);
}

void DailyRewardManager::InternetStatus(bool isConnected) {
  rewardPanel->SetActive(isConnected);
  errorInfo->SetActive(!isConnected);
}

void DailyRewardManager::ActivateReward() {
  const Reward& reward = rewardDatabase.GetReward(nextRewardIndex);
  isRewardReady = true;
  dailyRewardCanvas->SetActive(true);
  dailyButtons[nextRewardIndex]->CurrentReward();
  rewardImage->sprite = PictureOf(reward);
  rewardAmountText->text = fmt::format("+{}", reward.Amount);
}

void DailyRewardManager::ShowNextRewardTime() {
  const DateTime next = AddDuration(ClaimTime().value_or(Now()), int(nextRewardDelay));
  nextRewardDisplay->text = "Next Reward at : " + Culture::Current().DateTimeText(LocalTime(next));
}

void DailyRewardManager::UpdateDailyButtons() {
  // Only a claim stores the index; the claim time is there from the first start.
  const bool cycleIsOver =
      nextRewardIndex == 0 && ClaimTime() && SecureStore::Has(keys::kNextRewardIndex);
  for (int day = 0; day < std::ssize(dailyButtons); ++day) {
    DailyRewardButton& button = *dailyButtons[day];
    // After the last claim the index is 0 again, yet all days keep their claimed mark. The next
    // cycle's first claim moves it to 1, which resets the days after the first.
    if (cycleIsOver || day < nextRewardIndex) {
      button.RewardClaimed();
    } else {
      button.ResetReward();
      button.RewardNotReached();
    }
  }
}

void DailyRewardManager::CheckForReward() {
  InternetStatus(true);
  // With hours as the unit and a delay of 24, 90000 seconds come to 25 and open the reward.
  // Without a claim time the result is 0; Initialized has opened that first reward already.
  const double elapsedTime = (Now() - ClaimTime().value_or(Now())) / SecondsIn(timeType);
  if (elapsedTime >= nextRewardDelay) ActivateReward();
}

DateTime DailyRewardManager::AddDuration(DateTime time, int duration) const {
  return time + duration * SecondsIn(timeType);
}

void DailyRewardManager::Initialized() {
  nextRewardIndex = SecureStore::GetInt(keys::kNextRewardIndex);
  // The index may come from a version with a longer cycle.
  if (nextRewardIndex < 0 || nextRewardIndex >= rewardDatabase.totalDays()) nextRewardIndex = 0;

  // Makes one button fewer than there are days, since the last day has its own, added after the
  // loop. The order matters because AddDayButton numbers the buttons as they come. The database
  // needs at least one reward, or the lookup for that last button throws.
  for (int day = 1; day < rewardDatabase.totalDays(); ++day) {
    AddDayButton(dailyButtonPrefab.Instantiate(&dailyButtonGrid->transform));
  }
  AddDayButton(*lastDailyButton);
  UpdateDailyButtons();
  // Removes earlier handlers, so that one press claims once.
  claimButton->onClick.Clear();
  claimButton->onClick.Add(this, &DailyRewardManager::ClaimReward);

  // The first reward waits for its claim: a claim time stored now would lock it for the whole
  // interval if the window were closed.
  if (ClaimTime()) return ShowNextRewardTime();
  ActivateReward();
}

void DailyRewardManager::AddDayButton(DailyRewardButton& button) {
  // The size before the button is added is its reward's index, and the size afterwards is its day:
  // the third button takes reward 2 and shows day 3.
  const Reward& reward = rewardDatabase.GetReward(int(dailyButtons.size()));
  dailyButtons.emplace_back(button);
  button.SetTexts(std::to_string(dailyButtons.size()), std::to_string(reward.Amount));
  button.AssignRewardImage(reward.Type, PictureOf(reward));
  button.RewardButon().onClick.Add(this, &DailyRewardManager::OnRewardButtonClicked);
}

Routine DailyRewardManager::CheckReadiness() {
  while (true) {
    // A ready reward pauses the checks until it is claimed.
    if (!isRewardReady) HasClock() ? CheckForReward() : InternetStatus(false);
    co_await Seconds(checkForRewardDelay);
  }
}

bool DailyRewardManager::HasClock() const {
  return !useServerTime || InternetManager::Instance()->IsInternetTimeLoaded();
}

DateTime DailyRewardManager::Now() const {
  return useServerTime ? InternetManager::Instance()->GetCurrentDateTime()
                       : DateTime::UniversalNow();
}

std::optional<DateTime> DailyRewardManager::ClaimTime() const {
  const DateTime now = Now();
  const std::optional<DateTime> claim =
      ReadTime({SecureStore::GetString(keys::kRewardClaimDateTime),
                SecureStore::GetString(keys::kRewardClaimUniversalTime)},
               now);
  // A claim later than now, as after the device's clock was set back, is stored again as now. The
  // wait is then one interval at most, not the whole gap as well.
  if (!claim || *claim <= now) return claim;
  StoreClaimTime(now);
  return now;
}

// Writes both texts of one claim together, since ClaimTime reads them as a pair.
void DailyRewardManager::StoreClaimTime(DateTime time) {
  const StoredTime claim = StoreTime(time);
  SecureStore::SetString(keys::kRewardClaimDateTime, claim.local);
  SecureStore::SetString(keys::kRewardClaimUniversalTime, claim.universal);
}

const Sprite* DailyRewardManager::PictureOf(const Reward& reward) const {
  // Any type but Gem counts as gold, as it does in ClaimReward.
  return reward.Type == RewardType::Gem ? gemImage : goldImage;
}

}  // namespace brumax
