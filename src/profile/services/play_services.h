// Signs the player in to the game-services platform and opens its screens. While nobody is signed
// in, every operation does nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/services/game_services.h"

namespace brumax {

class PlayServices : public Component {
 public:
  bool showDebugLogs = false;
  // The three leaderboards' ids start as services.json has them.
  std::string WaveLeaderboardID, KillsLeaderboardID, HollowMechLeaderboardID;
  std::string achievementID;

  PlayServices();
  void OnFirstFrame() override;

  // Posts the survival statistics first; they are posted at no other time.
  void ShowLeaderboard();
  void ShowAchievements();
  void UnlockAchievement();

 private:
  void UpdateLeaderBoard();
  static void ProcessAuthentication(SignInStatus status);
};

}  // namespace brumax
