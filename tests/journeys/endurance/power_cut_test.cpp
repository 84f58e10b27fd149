// A power cut at any moment of a session that claims, redeems, spins, buys, upgrades, unlocks and
// fights leaves the profile as it stood at the end of one of the session's frames.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "journeys/driver/fighter.h"
#include "journeys/driver/game.h"
#include "journeys/driver/profile.h"
#include "profile/rewards/energy_handler.h"
#include "profile/roster/character_manager.h"
#include "profile/save/game_saver.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"
#include "support/temp_folder.h"

namespace brumax {
namespace {

namespace fs = std::filesystem;

// As a new player's first minutes go.
void PlaySession(Game& game) {
  game.Taps({"Day1", "Claim", "Close", "Redeem"});
  game.Do("type WELCOME");
  game.Tap("Submit");
  game.WaitForText("Welcome Pack");
  while (!game.Look().Button("Wheel")) game.Tap("Close");
  game.Taps({"Wheel", "Spin", "Great"});
  game.Taps({"Close", "Shop", "Gem420", "Complete", "GoldTab", "GoldPack1", "Yes", "EnergyTab",
             "EnergyPack1", "Yes", "Close", "Monsters", "Upgrade", "Next"});
  game.WaitForText("Zorvath");
  game.Drag(500, 350, 300, 350);
  game.Taps({"Unlock", "Yes", "Select", "Close", "Survival"});
  Fighter(game).FightUntil("the second wave", [](const Sight& s) { return s.Shows("Wave 2"); });
}

// The profile as a fresh process loads it from a copy of `folder`, without the dates, which follow
// the clock of each run. Drafts that the start left behind are named too.
std::string LoadedProfile(const std::string& folder) {
  const TempFolder copy;
  fs::copy(folder, copy.Path(), fs::copy_options::recursive);
  std::string profile;
  WithProfile(copy.Path(), [&] {
    SecureStore::Delete(keys::kRewardClaimDateTime);
    SecureStore::Delete(keys::kRewardClaimUniversalTime);
    profile = Storage::Load("preferences.json").value_or(Record{}).ToJson();
    profile += Storage::Load("game_services.json").value_or(Record{}).ToJson();
    const CharacterManager& roster = *CharacterManager::Instance();
    profile += "\nselected " + std::to_string(roster.GetCharacterIndex());
    for (const auto& monster : roster.GetCharacters()) {
      const CharacterData& data = monster->GetMonsterData();
      profile += fmt::format("\n{} {} {} {} {} {}", data.ID, data.Level, data.Health, data.Damage,
                             data.UpgradePrice, data.Unlocked);
    }
    const auto energy = GameSaver::Load<EnergyHandler::EnergyData>("EnergyData", true);
    if (energy) profile += fmt::format("\nenergy {}/{}", energy->currentEnergy, energy->maxEnergy);
  });
  for (const auto& file : fs::recursive_directory_iterator(copy.Path())) {
    if (file.path().extension() == ".new") profile += "\nleft behind: " + file.path().string();
  }
  return profile;
}

struct Cut {
  int atStep = 0, afterMs = 0;
};

// How many cuts to make in all: BRUMAX_POWER_CUTS, or few enough for a short test. A fifth of them
// come at random moments, and the rest before flushes and renames spread over the session; when
// they are enough, before every one of them, and the rest at random moments.
std::vector<Cut> CutsToMake(int steps, int sessionMs) {
  const char* chosen = std::getenv("BRUMAX_POWER_CUTS");
  const int count = chosen ? std::stoi(chosen) : 150;
  const int beforeSteps = std::min(steps, count - count / 5);
  std::vector<Cut> cuts;
  for (int i = 0; i < beforeSteps; ++i) {
    cuts.push_back({.atStep = 1 + int(int64_t(i) * steps / beforeSteps)});
  }
  RandomStream random;
  while (int(cuts.size()) < count) cuts.push_back({.afterMs = random.Range(50, sessionMs)});
  return cuts;
}

TEST(PowerCuts, LeaveTheProfileAsSomeFrameEndedIt) {
  const TempFolder reference, snapshots;
  const auto start = std::chrono::steady_clock::now();
  {
    Game game({reference.Path(), "MainMenu", 1, {"--snapshots", snapshots.Path()}});
    PlaySession(game);
  }
  const auto sessionMs = int(std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - start)
                                 .count());
  const int steps = std::stoi(files::Read(snapshots.Path() + "/steps").value());
  std::set<std::string> frameEnds;
  for (const auto& snapshot : fs::directory_iterator(snapshots.Path())) {
    if (snapshot.is_directory()) frameEnds.insert(LoadedProfile(snapshot.path()));
  }
  ASSERT_GT(frameEnds.size(), 10u);

  const std::vector<Cut> cuts = CutsToMake(steps, sessionMs);

  std::vector<std::unique_ptr<TempFolder>> folders(cuts.size());
  std::atomic<size_t> next = 0;
  std::vector<std::thread> workers;
  for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency() / 2); ++i) {
    workers.emplace_back([&] {
      for (size_t cut; (cut = next++) < cuts.size();) {
        folders[cut] = std::make_unique<TempFolder>();
        const std::vector<std::string> arguments =
            cuts[cut].atStep > 0
                ? std::vector<std::string>{"--kill-at-step", std::to_string(cuts[cut].atStep)}
                : std::vector<std::string>{"--kill-after-ms", std::to_string(cuts[cut].afterMs)};
        Game game({folders[cut]->Path(), "MainMenu", 1, arguments});
        // The power goes in the middle of the session; what it left stored is checked below.
        try {
          PlaySession(game);
        } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        }
        game.Kill();
      }
    });
  }
  for (std::thread& worker : workers) worker.join();

  int cutsBefore = 0;
  for (size_t cut = 0; cut < cuts.size(); ++cut) {
    const std::string found = LoadedProfile(folders[cut]->Path());
    EXPECT_TRUE(frameEnds.contains(found))
        << "after the cut " << (cuts[cut].atStep ? "before step " : "after ms ")
        << (cuts[cut].atStep + cuts[cut].afterMs) << ":\n"
        << found;
    cutsBefore += cuts[cut].atStep > 0;
  }
  std::cout << cuts.size() << " power cuts, " << cutsBefore << " of them before one of the "
            << steps << " flushes and renames, " << frameEnds.size() << " frame ends\n";
}

}  // namespace
}  // namespace brumax
