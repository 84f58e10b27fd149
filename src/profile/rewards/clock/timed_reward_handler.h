// How many of a recurring reward are left and when they were last refilled, kept in a save file.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "profile/rewards/countdown.h"

namespace brumax {

class TimedRewardHandler {
 public:
  struct Data {
    std::string lastRewardTime;
    int rewardCount = 0;

    void Fields(auto field) {
      field("lastRewardTime", lastRewardTime);
      field("rewardCount", rewardCount);
    }
  };

  Event<int> OnRewardChanged;
  std::string key;      // the save file's name
  int rewardCount = 0;  // what a reset refills to
  TimeType timeType = TimeType::Seconds;
  float nextRewardTimeAdded = 20;
  float checkingInterval = 2;

  void LoadData();
  void ReduceRewardCount();
  void ResetRewardCount(std::string time);

  const std::string& GetKey() const { return key; }
  TimeType GetTimeType() const { return timeType; }
  float GetNextRewardTimeAdded() const { return nextRewardTimeAdded; }
  float GetCheckingInterval() const { return checkingInterval; }
  const std::string& GetLastRewardTime() const { return data.lastRewardTime; }
  int GetRewardCount() const { return data.rewardCount; }

 private:
  void Store(Data changed);

  Data data;
};

}  // namespace brumax
