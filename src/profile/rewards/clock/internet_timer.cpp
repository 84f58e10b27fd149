/*
 * Runs CheckTimer at intervals while internet time is loaded, and stops once the derived class has
 * set isRewardReady.
 */
#include "profile/rewards/clock/internet_timer.h"

#include "profile/rewards/clock/internet_manager.h"

namespace brumax {

InternetTimer::InternetTimer()
    : IsInternetTimeLoaded([] { return InternetManager::Instance()->IsInternetTimeLoaded(); }) {}

InternetTimer::~InternetTimer() {
  // The routine works on this object but runs on the owner, so it must not outlive the object.
  if (checking) checking->Stop();
}

DateTime InternetTimer::AddDuration(DateTime time, int duration) const {
  return time + duration * SecondsIn(timeType);
}

void InternetTimer::StartChecking() {
  owner->StopRoutine(checking);
  checking = owner->StartRoutine(Check());
}

Routine InternetTimer::Check() {
  while (!isRewardReady) {
    const bool loaded = IsInternetTimeLoaded();
    // The old value is compared with the new one, so an event marks a change only. The flag starts
    // false, so a first check without internet time raises nothing.
    if (std::exchange(isInternetConnected, loaded) != loaded) {
      (loaded ? OnInternetConnected : OnInternetDisconnected).Raise();
    }
    if (loaded) CheckTimer();
    co_await Seconds(checkingInterval);
  }
}

}  // namespace brumax
