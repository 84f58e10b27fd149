// Game services without a platform: signing in always works, and the best scores and achievements
// are kept in the data folder's game_services.json.
#pragma once

#include <vector>

#include "engine/services/game_services.h"
#include "engine/storage/record.h"

namespace brumax {

class DataNode;

class LocalGameServices final : public GameServices {
 public:
  // A leaderboard with its best score, or an achievement with its progress in per cent.
  struct Entry {
    std::string id, title, description;
    // Not listed until it has a value.
    bool hidden = false;
    int value = 0;
  };
  using Screen = std::function<void(const std::vector<Entry>&)>;

  // The catalogue has "leaderboards" and "achievements", each an object of entries.
  LocalGameServices(const DataNode& catalogue, Screen leaderboardScreen, Screen achievementScreen);

  bool IsSignedIn() const override { return signedIn; }
  void SignIn(std::function<void(SignInStatus)> done) override;
  void SetDebugLogging(bool enabled) override { debugLogging = enabled; }
  void ReportScore(const std::string& leaderboardId, int score) override;
  void ReportProgress(const std::string& achievementId, double percent) override;
  void ShowLeaderboards() override { leaderboardScreen(WithValues(leaderboards)); }
  void ShowAchievements() override { achievementScreen(WithValues(achievements)); }

 private:
  void KeepBest(const std::vector<Entry>& entries, const std::string& id, int value);
  std::vector<Entry> WithValues(std::vector<Entry> entries) const;

  std::vector<Entry> leaderboards, achievements;
  Screen leaderboardScreen, achievementScreen;
  Record best;
  bool signedIn = false, debugLogging = false;
};

}  // namespace brumax
