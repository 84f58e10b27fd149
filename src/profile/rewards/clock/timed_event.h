// Something that may happen again once an interval has passed on a clock of the owner's choosing.
#pragma once

#include "profile/rewards/clock/internet_timer.h"

namespace brumax {

class TimedEvent final : public InternetTimer {
 public:
  // Its texts tell the clock's time, so one without zones, such as the device's universal time.
  std::function<DateTime()> GetCurrentDateTime = DateTime::UniversalNow;
  Event<> OnEventReady;
  // With the date-time text to store and hand to `Init` next time.
  Event<const std::string&> OnEventTriggered;
  // The countdown's text, and the part of the interval that is still to run.
  Event<const std::string&, float> OnTimerUpdated;
  double eventTimeInterval = 20;

  // Without a last time, the interval starts now.
  void Init(Component& owner, const std::string& lastRewardTime, TimeType timeType,
            double nextRewardDelay, float checkingInterval);
  void CheckTimer() override;
  // Starts the next interval. Needs internet time.
  void TriggerEvent();
  void TimedRewardUnlocked();

  DateTime GetDateTime() const { return GetCurrentDateTime(); }
  DateTime GetNextEventTriggerTime() const;
  // Spans are in seconds.
  double GetTimeCountDown() const { return GetNextEventTriggerTime() - GetDateTime(); }
  float GetNormaliseCountDown(double span) const;
  bool IsEventReady() const { return GetTimeCountDown() <= 0; }
  void UpdateTimerDisplay(double span) const;

 private:
  DateTime lastEventDateTime;
};

}  // namespace brumax
