/*
 * Keeps the highest value reported for each id of the catalogue in one record, which SignIn loads
 * and KeepBest saves. Scores and progress share that record, so an id must not be used for both a
 * leaderboard and an achievement.
 */
#include "engine/services/local/local_game_services.h"

#include "engine/core/app.h"
#include "engine/core/data_node.h"
#include "engine/core/log.h"
#include "engine/storage/storage.h"

namespace brumax {
namespace {

const std::string kFile = "game_services.json";

std::vector<LocalGameServices::Entry> ReadEntries(const DataNode& group) {
  std::vector<LocalGameServices::Entry> entries;
  for (const auto& [name, entry] : group.Members()) {
    entries.push_back({entry.Get<std::string>("id"), entry.Get<std::string>("title"),
                       entry.Get<std::string>("description"), entry.Get("hidden", false)});
  }
  return entries;
}

}  // namespace

LocalGameServices::LocalGameServices(const DataNode& catalogue, Screen leaderboardScreen,
                                     Screen achievementScreen)
    : leaderboards(ReadEntries(catalogue["leaderboards"])),
      achievements(ReadEntries(catalogue["achievements"])),
      leaderboardScreen(std::move(leaderboardScreen)),
      achievementScreen(std::move(achievementScreen)) {}

void LocalGameServices::SignIn(std::function<void(SignInStatus)> done) {
  best = Storage::Load(kFile).value_or(Record{});
  signedIn = true;
  // Called before SignIn returns, with the record already loaded; `done` may be empty.
  if (done) done(SignInStatus::Success);
}

void LocalGameServices::ReportScore(const std::string& leaderboardId, int score) {
  KeepBest(leaderboards, leaderboardId, score);
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double percent) {
  // The fraction is cut off, so 99.9 is kept as 99 and only a full 100 counts as 100.
  KeepBest(achievements, achievementId, int(std::clamp(percent, 0.0, 100.0)));
}

void LocalGameServices::KeepBest(const std::vector<Entry>& entries, const std::string& id,
                                 int value) {
  if (debugLogging) Log::Info("Game services: {} reported for \"{}\"", value, id);
  // Reports before signing in are dropped, as are ids that the catalogue lacks.
  if (!signedIn || std::ranges::find(entries, id, &Entry::id) == entries.end()) return;
  // With 80 stored, a report of 50 sets 80 again. A missing value counts as 0, so a negative score
  // never gets below that.
  if (best.Set(id, std::max(value, best.Get(id, 0)))) Storage::Save(kFile, best);
}

std::vector<LocalGameServices::Entry> LocalGameServices::WithValues(
    std::vector<Entry> entries) const {
  for (Entry& entry : entries) entry.value = best.Get(entry.id, 0);
  // Works on the copy passed by value, so a hidden entry reappears once it has a value.
  std::erase_if(entries, [](const Entry& entry) { return entry.hidden && entry.value == 0; });
  return entries;
}

}  // namespace brumax
