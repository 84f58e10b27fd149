// What `TimedEvent` and `TimedReward` share: a wait that is checked at intervals, but only while
// internet time is to be had. The checks run on an owner component, and end with either of the two.
#pragma once

#include "engine/core/component.h"
#include "engine/storage/date_time.h"
#include "profile/rewards/countdown.h"

namespace brumax {

class InternetTimer {
 public:
  // By default, whether the `InternetManager` has loaded the time.
  std::function<bool()> IsInternetTimeLoaded;
  Event<> OnInternetConnected, OnInternetDisconnected;
  TimeType timeType = TimeType::Seconds;
  float checkingInterval = 5;

  InternetTimer();
  virtual ~InternetTimer();

  virtual void CheckTimer() = 0;
  bool IsRewardReady() const { return isRewardReady; }
  DateTime AddDuration(DateTime time, int duration) const;

 protected:
  // Starts the checks over; they end when the wait does.
  void StartChecking();

  bool isRewardReady = false;
  Ref<Component> owner;

 private:
  Routine Check();

  bool isInternetConnected = false;
  RoutineRef checking;
};

}  // namespace brumax
