/*
 * Asks the time addresses in turn until one gives a readable answer, and keeps that time with the
 * unscaled clock reading of the moment, from which the present is worked out. A separate, shorter
 * request only tests the connection, when the app resumes or a caller asks. Both routines report
 * failure through InternetConnectionFailed. The flags set on the way are what the two lent notices
 * show, so each change ends in RefreshNotices.
 */
#include "profile/rewards/clock/internet_manager.h"

#include <utility>

#include "engine/core/data_node.h"
#include "engine/web/web_request.h"
#include "profile/rewards/clock/time_answers.h"
#include "profile/services/persistent.h"

namespace brumax {

constexpr float kFetchTimeout = 10;
constexpr float kProbeTimeout = 5;
constexpr float kRetryDelay = 5;

InternetManager::InternetManager() {
  const DataNode hosts = DataNode::Load("services.json")["hosts"];
  const auto site = [&](std::string_view name) {
    return "https://" + hosts.Get<std::string>(name);
  };
  INTERNET_CHECK_URL = site("probe") + "/cdn-cgi/trace";
  // Tried in this order. Each address is paired with the reader for the shape of its answer.
  TIME_API_URLS = {{{site("time") + "/api/Time/current/zone?timeZone=UTC", TimeFieldsData::Read},
                    {site("worldTime") + "/api/timezone/Etc/UTC", WorldTimeData::Read},
                    {site("worldTime") + "/api/ip", WorldTimeData::Read}}};
}

void InternetManager::OnCreate() {
  if (BecomePersistent(*this, instance)) fetch = StartRoutine(FetchTime());
}

void InternetManager::OnAppPause(bool paused) {
  if (paused) return;
  ShowReconnecting();
  ConnectToInternet([this] { InternetConnected(); });
}

void InternetManager::UseNotices(GameObject& reconnecting, GameObject& error) {
  reconnectingUI = reconnecting;
  errorUI = error;
  RefreshNotices();
}

// A time of 12:00:00 fetched at reading 40 gives 12:01:00 at reading 100. The unscaled clock keeps
// a change of game speed out of the sum.
DateTime InternetManager::GetCurrentDateTime() const {
  return _currentDateTime + (Time::UnscaledNow() - _loadedAtRealtime);
}

void InternetManager::ConnectToInternet(std::function<void()> success) {
  StartRoutine(Probe(std::move(success)));
}

void InternetManager::ReConnect() {
  retrying = true;
  ShowReconnecting();
  ConnectToInternet([this] {
    InternetConnected();
    // A loaded time still counts on, so it needs no second fetch. Otherwise the fetch starts over
    // at once instead of sitting out its delay between rounds.
    if (isTimeLoaded) return;
    StopRoutine(fetch);
    fetch = StartRoutine(FetchTime());
  });
}

void InternetManager::InternetConnected() {
  isConnected = true;
  isReconnecting = hasFailed = retrying = false;
  RefreshNotices();
}

void InternetManager::InternetConnectionFailed() {
  isConnected = isReconnecting = false;
  hasFailed = true;
  RefreshNotices();
  // The mark is cleared before the event is raised, so a listener may call ReConnect again and
  // keep its new mark, and the fetch's later failures don't raise the event again.
  if (std::exchange(retrying, false)) OnReConnectFailed.Raise();
}

Routine InternetManager::FetchTime() {
  while (true) {
    for (const TimeService& service : TIME_API_URLS) {
      WebRequest request(service.url, kFetchTimeout);
      co_await request.Done();
      if (!request.Succeeded()) {
        Log::Warning("Time API failed: {}\n{}", service.url, request.Error());
      } else if (const std::optional<DateTime> time = service.read(request.Body())) {
        _currentDateTime = *time;
        _loadedAtRealtime = Time::UnscaledNow();
        isTimeLoaded = true;
        Log::Info("Internet time loaded: {}", time->SortableText());
        InternetConnected();
        co_return;
      } else {
        Log::Warning("Failed to parse time response from {}", service.url);
      }
    }
    // Reached when no address in the round gave a usable time. The loop then goes on after the
    // delay, until a round succeeds or the routine is stopped.
    InternetConnectionFailed();
    Log::Warning("All time APIs failed. Retrying in 5 seconds...");
    co_await Seconds(kRetryDelay);
  }
}

Routine InternetManager::Probe(std::function<void()> success) {
  WebRequest request(INTERNET_CHECK_URL, kProbeTimeout);
  co_await request.Done();
  if (!request.Succeeded()) {
    Log::Warning("Internet check failed: {}", request.Error());
    InternetConnectionFailed();
  } else if (success) {
    // The connected state isn't set here: that is left to the callback, as in OnAppPause and
    // ReConnect.
    success();
  }
}

void InternetManager::ShowReconnecting() {
  isReconnecting = true;
  RefreshNotices();
}

void InternetManager::RefreshNotices() {
  // Either notice may be empty until UseNotices lends it; the flags are kept meanwhile.
  if (reconnectingUI) reconnectingUI->SetActive(isReconnecting);
  if (errorUI) errorUI->SetActive(hasFailed);
}

}  // namespace brumax
