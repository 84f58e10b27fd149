/*
 * Kills the process at a chosen storage step or after a delay, and copies the stored files to a
 * numbered folder whenever they differ from the last copy. The constructor sets the hazard before
 * it takes the first snapshot. The destructor takes the last one, then removes the hazard, whose
 * lambda holds `this`, before it writes the count.
 */
#include "playtest/rehearsal.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/storage/files.h"

namespace brumax {
namespace {

namespace fs = std::filesystem;

// The files that hold the profile, with their names in the data folder.
std::vector<std::pair<std::string, std::string>> StoredFiles(const std::string& folder) {
  std::vector<std::pair<std::string, std::string>> stored;
  std::error_code error;
  for (const char* name : {"preferences.json", "game_services.json"}) {
    if (auto bytes = files::Read(folder + "/" + name)) stored.emplace_back(name, *bytes);
  }
  for (const auto& entry : fs::directory_iterator(folder + "/Game Save", error)) {
    if (entry.path().extension() != ".txt") continue;
    if (auto bytes = files::Read(entry.path())) {
      stored.emplace_back("Game Save/" + entry.path().filename().string(), *bytes);
    }
  }
  // Directories are listed in no fixed order; sorted, equal files give equal lists for
  // TakeSnapshot to compare.
  std::ranges::sort(stored);
  return stored;
}

}  // namespace

Rehearsal::Rehearsal(RehearsalOptions chosen, std::string folder)
    : options(std::move(chosen)), dataFolder(std::move(folder)) {
  files::SetHazard([this](files::Step step, const std::string&) {
    // Writes aren't counted. With killAtStep at 0 nothing matches, as the first count is already
    // 1.
    if (step != files::Step::Write && ++steps == options.killAtStep) raise(SIGKILL);
    return 0;
  });
  if (options.killAfterMs > 0) {
    std::thread([ms = options.killAfterMs] {
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
      raise(SIGKILL);
    }).detach();
  }
  TakeSnapshot();
}

Rehearsal::~Rehearsal() {
  TakeSnapshot();
  files::SetHazard(nullptr);
  if (!options.snapshots.empty())
    files::Replace(options.snapshots + "/steps", std::to_string(steps));
}

void Rehearsal::TakeSnapshot() {
  if (options.snapshots.empty()) return;
  const auto stored = StoredFiles(dataFolder);
  std::string all;
  for (const auto& [name, bytes] : stored) {
    // The zero bytes keep name and contents apart, so "a" holding "bc" differs from "ab" holding
    // "c".
    all.append(name).append(1, '\0').append(bytes).append(1, '\0');
  }
  // The first snapshot is taken even if nothing is stored yet.
  if (taken > 0 && all == lastStored) return;
  lastStored = std::move(all);
  const std::string folder = fmt::format("{}/{:05}", options.snapshots, taken++);
  for (const auto& [name, bytes] : stored)
    files::Replace(fmt::format("{}/{}", folder, name), bytes);
  fs::create_directories(folder);
}

}  // namespace brumax
