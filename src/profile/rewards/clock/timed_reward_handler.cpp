/*
 * Loads the saved count and refill time, or creates them, and sends each later change through
 * Store, which saves it and tells listeners.
 */
#include "profile/rewards/clock/timed_reward_handler.h"

#include "engine/storage/culture.h"
#include "profile/rewards/clock/internet_manager.h"
#include "profile/save/game_saver.h"

namespace brumax {

void TimedRewardHandler::LoadData() {
  if (auto saved = GameSaver::Load<Data>(key, true)) {
    data = std::move(*saved);
    return;
  }
  const DateTime now = InternetManager::Instance()->GetCurrentDateTime();
  // Saved at once, so that the first refill time stays the same at the next start. No event is
  // raised by loading; the getters give the values.
  data = {Culture::Current().DateTimeText(now), rewardCount};
  GameSaver::Save(key, data, true);
}

void TimedRewardHandler::ReduceRewardCount() { Store({data.lastRewardTime, data.rewardCount - 1}); }

void TimedRewardHandler::ResetRewardCount(std::string time) {
  Store({std::move(time), rewardCount});
}

void TimedRewardHandler::Store(Data changed) {
  data = std::move(changed);
  GameSaver::Save(key, data, true);
  OnRewardChanged.Raise(data.rewardCount);
}

}  // namespace brumax
