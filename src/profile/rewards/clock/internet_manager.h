// A clock that the player can't set: it fetches universal time once and counts on from there. It
// also knows whether the web can be reached. It outlives scenes.
#pragma once

#include <array>
#include <optional>

#include "engine/core/component.h"
#include "engine/storage/date_time.h"

namespace brumax {

class InternetManager : public Component {
 public:
  static Ref<InternetManager> Instance() { return instance; }

  InternetManager();
  void OnCreate() override;
  void OnAppPause(bool paused) override;

  // Lends it a scene's two notices, which at once show how things stand.
  void UseNotices(GameObject& reconnecting, GameObject& error);

  // Until the time has loaded, these go by the device's universal time.
  DateTime GetCurrentDateTime() const;
  DateTime GetStartTime() const { return _currentDateTime; }
  bool IsInternetTimeLoaded() const { return isTimeLoaded; }
  bool IsInternetConnected() const { return isConnected; }

  void ConnectToInternet(std::function<void()> success);
  void ReConnect();
  // Raised when a retry that ReConnect began finds no connection either, so that the screen that
  // offered the retry can say so.
  Event<> OnReConnectFailed;
  void InternetConnected();
  void InternetConnectionFailed();

 private:
  struct TimeService {
    std::string url;
    std::optional<DateTime> (*read)(const std::string& body);
  };

  Routine FetchTime();
  Routine Probe(std::function<void()> success);
  void ShowReconnecting();
  void RefreshNotices();

  bool isConnected = false, isTimeLoaded = false;
  bool isReconnecting = false, hasFailed = false, retrying = false;
  Ref<GameObject> reconnectingUI, errorUI;
  std::string INTERNET_CHECK_URL;
  std::array<TimeService, 3> TIME_API_URLS;
  DateTime _currentDateTime = DateTime::UniversalNow();
  double _loadedAtRealtime = 0;
  RoutineRef fetch;

  static inline Ref<InternetManager> instance;
};

}  // namespace brumax
