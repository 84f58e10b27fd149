// A platform that signs the player in and keeps their scores and achievements.
#pragma once

#include <functional>
#include <string>

namespace brumax {

enum class SignInStatus { Success, Canceled, InternalError };

inline const char* NameOf(SignInStatus status) {
  constexpr const char* kNames[] = {"Success", "Canceled", "InternalError"};
  return kNames[int(status)];
}

class GameServices {
 public:
  virtual ~GameServices() = default;

  virtual bool IsSignedIn() const = 0;
  virtual void SignIn(std::function<void(SignInStatus)> done) = 0;
  virtual void SetDebugLogging(bool enabled) = 0;

  // The platform keeps the best score and the furthest progress.
  virtual void ReportScore(const std::string& leaderboardId, int score) = 0;
  virtual void ReportProgress(const std::string& achievementId, double percent) = 0;

  virtual void ShowLeaderboards() = 0;
  virtual void ShowAchievements() = 0;
};

}  // namespace brumax
