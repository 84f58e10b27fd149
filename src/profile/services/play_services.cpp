/*
 * Passes leaderboard and achievement requests on to the engine's game services, asking anew each
 * time whether someone is signed in instead of keeping a flag. The leaderboard ids are read at
 * construction, sign-in starts on the first frame, and the scores come from the stored preferences
 * at the moment the boards are opened.
 */
#include "profile/services/play_services.h"

#include "engine/core/data_node.h"
#include "engine/core/log.h"
#include "engine/services/services.h"
#include "engine/storage/preferences.h"
#include "profile/save/stored_keys.h"

namespace brumax {
namespace {

GameServices& Service() { return *Services::Current().gameServices; }

}  // namespace

PlayServices::PlayServices() {
  const DataNode boards = DataNode::Load("services.json")["leaderboards"];
  WaveLeaderboardID = boards["Wave"].Get<std::string>("id");
  KillsLeaderboardID = boards["Kills"].Get<std::string>("id");
  HollowMechLeaderboardID = boards["Bosses"].Get<std::string>("id");
}

void PlayServices::OnFirstFrame() {
  // The callback is static and only logs, so an answer that comes late needs nothing of this
  // component.
  if (!Service().IsSignedIn()) Service().SignIn(ProcessAuthentication);
  Service().SetDebugLogging(showDebugLogs);
}

void PlayServices::ShowLeaderboard() {
  if (!Service().IsSignedIn()) return;
  UpdateLeaderBoard();
  Service().ShowLeaderboards();
}

void PlayServices::ShowAchievements() {
  if (Service().IsSignedIn()) Service().ShowAchievements();
}

void PlayServices::UnlockAchievement() {
  if (Service().IsSignedIn()) Service().ReportProgress(achievementID, 100);
}

// Doesn't test the sign-in itself; its caller has to.
void PlayServices::UpdateLeaderBoard() {
  Service().ReportScore(WaveLeaderboardID, Preferences::GetInt(keys::kWave));
  Service().ReportScore(KillsLeaderboardID, Preferences::GetInt(keys::kTotalMonsterKilled));
  Service().ReportScore(HollowMechLeaderboardID, Preferences::GetInt(keys::kTotalBossKilled));
}

void PlayServices::ProcessAuthentication(SignInStatus status) {
  Log::Info("Sign-in to the game services: {}", NameOf(status));
}

}  // namespace brumax
