/*
 * Counts down from the last event to the next one. Init sets the start and begins the checks; each
 * check sends out the countdown and, once nothing is left, OnEventReady, which ends the checks.
 * TriggerEvent then makes now the last event and starts them again.
 */
#include "profile/rewards/clock/timed_event.h"

#include "engine/storage/culture.h"
#include "profile/rewards/stored_time.h"

namespace brumax {

void TimedEvent::Init(Component& owner, const std::string& lastRewardTime, TimeType timeType,
                      double nextRewardDelay, float checkingInterval) {
  this->owner = owner;
  this->timeType = timeType;
  this->checkingInterval = checkingInterval;
  eventTimeInterval = nextRewardDelay;
  // A last time after now counts from now.
  const DateTime now = GetDateTime();
  lastEventDateTime = std::min(ReadZonelessText(lastRewardTime, now).value_or(now), now);
  StartChecking();
}

void TimedEvent::CheckTimer() {
  // The method is public, so a call after the event is ready must not announce it twice.
  if (isRewardReady) return;
  UpdateTimerDisplay(GetTimeCountDown());
  if (IsEventReady()) TimedRewardUnlocked();
}

void TimedEvent::TriggerEvent() {
  if (!IsInternetTimeLoaded()) return;
  lastEventDateTime = GetDateTime();
  OnEventTriggered.Raise(Culture::Current().DateTimeText(lastEventDateTime));
  // Cleared before the checks start, since their loop ends at once while this is set.
  isRewardReady = false;
  UpdateTimerDisplay(GetTimeCountDown());
  StartChecking();
}

void TimedEvent::TimedRewardUnlocked() {
  isRewardReady = true;
  OnEventReady.Raise();
}

DateTime TimedEvent::GetNextEventTriggerTime() const {
  return lastEventDateTime + eventTimeInterval * SecondsIn(timeType);
}

float TimedEvent::GetNormaliseCountDown(double span) const {
  // With 30 seconds left of 2 minutes, this is 30 / 60 / 2 = 0.25. An overdue span gives a part
  // below zero.
  return float(span / SecondsIn(timeType) / eventTimeInterval);
}

void TimedEvent::UpdateTimerDisplay(double span) const {
  OnTimerUpdated.Raise(CountdownText(span), GetNormaliseCountDown(span));
}

}  // namespace brumax
