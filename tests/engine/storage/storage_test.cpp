/*
 * Exercises the stored preferences and save files through crashes, full disks and damaged data. A
 * change lives in memory until a frame's step writes it, and Restart then shows what a new start
 * would read back. Several tests place files by hand to imitate a state that an interrupted run
 * leaves behind. The last test works on files::Replace alone, with a real process killed in the
 * middle of its writes.
 */
#include "engine/storage/storage.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

class StorageTest : public EngineTest {
 protected:
  const std::string file = dataFolder.Path() + "/preferences.json";
};

TEST_F(StorageTest, AFramesChangesAreWrittenTogetherAndKeepTheirTypes) {
  // -20 has to be written as -20.0, since the number's form in the file is what tells a float from
  // an int after a restart.
  Preferences::SetInt("Wave", 12);
  Preferences::SetFloat("Volume", -20);
  Preferences::SetString("Name", "Zo\"ë");
  EXPECT_FALSE(files::Exists(file));
  Step();
  EXPECT_EQ(files::Read(file), R"({"Wave":12,"Volume":-20.0,"Name":"Zo\"ë"})");

  // No step follows the deletion, so it survives only if the restart itself stores what is
  // pending.
  Preferences::Delete("Name");
  Restart();
  EXPECT_EQ(Preferences::GetFloat("Volume"), -20);
  EXPECT_EQ(Preferences::GetInt("Wave"), 12);
  // A value of another type counts as absent: the fallback 7 comes back, not a converted -20.
  EXPECT_EQ(Preferences::GetInt("Volume", 7), 7);
  EXPECT_FALSE(Preferences::Has("Name"));
}

TEST_F(StorageTest, ValuesThatJsonCannotHoldDoNotSpoilTheRest) {
  // JSON has no form for infinity or NaN, and the byte ff is not valid UTF-8. One such value must
  // not make the whole file unwritable or unreadable, so the ordinary int set after them is what
  // gets checked.
  Preferences::SetFloat("a", std::numeric_limits<float>::infinity());
  Preferences::SetFloat("b", std::numeric_limits<float>::quiet_NaN());
  Preferences::SetString("c", "\xff");
  Preferences::SetInt("Wave", 3);
  Restart();
  EXPECT_EQ(Preferences::GetInt("Wave"), 3);
}

TEST_F(StorageTest, EachDamagedFileIsKeptAside) {
  // In turn: a missing brace, no bytes at all, valid JSON that is not an object, an object with
  // bytes after it, and nesting deep enough to exhaust a recursive parser. The fourth gives its
  // length because the literal contains a zero byte, at which the string would otherwise end.
  const std::string damaged[] = {R"({"Wave":1)", "", "[1]", std::string("{}\0x", 4),
                                 std::string(100'000, '[')};
  for (const std::string& bytes : damaged) {
    files::Replace(file, bytes);
    Restart();
    EXPECT_FALSE(files::Exists(file));
  }
  EXPECT_TRUE(WasLogged("is damaged"));
  // The first damaged file gets the plain suffix and the fifth gets the number 5, so a later one
  // never overwrites an earlier one.
  EXPECT_EQ(files::Read(file + ".damaged"), damaged[0]);
  EXPECT_EQ(files::Read(file + ".damaged5"), damaged[4]);
}

TEST_F(StorageTest, AFramesChangesLandInEveryFileOrInNone) {
  Preferences::SetInt("Gold", 500);
  Step();
  const std::string save = dataFolder.Path() + "/Game Save/Bramok.txt";
  // A full disk takes the preferences' draft but not the save file's.
  files::SetHazard([](files::Step step, const std::string& path) {
    // A nonzero result makes the step fail with that error, and 0 lets it go ahead.
    return step == files::Step::Write && path.find("Game Save") != path.npos ? ENOSPC : 0;
  });
  Preferences::SetInt("Gold", 200);
  Record upgraded;
  upgraded.Set("Level", 2);
  Storage::Describe("Game Save/Bramok.txt", {});
  Storage::Save("Game Save/Bramok.txt", upgraded);
  // The write is tried in more than one frame while the disk stays full, yet the check below
  // expects a single error, so a repeated failure must not fill the log.
  Step(3);
  // Both files keep their old state: Gold is still 500 on disk although its own draft could be
  // written, and the save was never created.
  EXPECT_EQ(files::Read(file), R"({"Gold":500})");
  EXPECT_FALSE(files::Exists(save));
  EXPECT_FALSE(files::Exists(file + ".new"));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No space left")));
  EXPECT_EQ(Preferences::GetInt("Gold"), 200) << "play goes on";

  files::SetHazard(nullptr);  // space was freed
  // Nothing is set again here. The values held in memory since the failure have to be stored by
  // the next step on its own.
  Step();
  EXPECT_TRUE(WasLogged("stored again"));
  Restart();
  EXPECT_EQ(Preferences::GetInt("Gold"), 200);
  EXPECT_EQ(Storage::Load("Game Save/Bramok.txt"), upgraded);
}

TEST_F(StorageTest, ACommitCutShortIsFinishedAndDraftsWithoutOneAreRemoved) {
  const std::string save = dataFolder.Path() + "/Game Save/Bramok.txt";
  std::filesystem::create_directories(dataFolder.Path() + "/Game Save");
  // Two drafts and a commit that names them are what remains when a run stops after deciding on
  // the change but before putting the files in place. The start has to finish both.
  files::Replace(file + ".new", R"({"Gold":200})");
  files::Replace(save + ".new", R"({"Level":2})");
  files::Replace(dataFolder.Path() + "/commit.json",
                 R"({"preferences.json":"keep","Game Save/Bramok.txt":"replace"})");
  // No commit names this draft, so it may be incomplete and has to be removed, not put in place.
  files::Replace(dataFolder.Path() + "/game_services.json.new", "{}");
  Restart();
  EXPECT_EQ(Preferences::GetInt("Gold"), 200);
  EXPECT_EQ(files::Read(save), R"({"Level":2})");
  for (const char* left : {"/commit.json", "/game_services.json.new", "/preferences.json.new"}) {
    EXPECT_FALSE(files::Exists(dataFolder.Path() + left)) << left;
  }
}

TEST_F(StorageTest, ADamagedFileFallsBackToItsLastGoodGeneration) {
  Preferences::SetInt("Gold", 500);
  Step();
  // The second write is what leaves a former generation behind: the one with Gold but without
  // Code.
  Preferences::SetString("Code", "Given");
  Step();
  std::string bytes = files::Read(file).value();
  // Without its closing brace the file is no longer valid JSON.
  bytes.pop_back();
  files::Replace(file, bytes);
  Restart();
  EXPECT_TRUE(WasLogged("falls back to its last good generation"));
  EXPECT_EQ(Preferences::GetInt("Gold"), 500) << "only the last frame's change is lost";
  EXPECT_EQ(files::Read(file + ".damaged"), bytes);
  // A write after the fallback must build on the recovered values, or Gold would be lost one
  // restart later.
  Preferences::SetInt("Wave", 1);
  Step();
  Restart();
  EXPECT_EQ(Preferences::GetInt("Gold"), 500);
  EXPECT_EQ(Preferences::GetInt("Wave"), 1);
}

// Each of them would hang the start, exhaust the memory or take its time.
TEST_F(StorageTest, OnlyRegularFilesOfASaneSizeAreRead) {
  const std::string save = dataFolder.Path() + "/Game Save/Bramok.txt";
  const std::string services = dataFolder.Path() + "/game_services.json";
  std::filesystem::create_directories(dataFolder.Path() + "/Game Save");
  // Opening a pipe without a writer blocks, and /dev/zero never ends.
  const std::function<void(const std::string&)> oddities[] = {
      [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); },
      [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
      [](const std::string& path) {
        // The comma expression creates the file and yields its path. The stream lives until the
        // statement ends, but its two bytes land at the start of the file either way, and the size
        // ends up one byte over the limit.
        std::filesystem::resize_file((std::ofstream(path) << "{}", path), files::kLargestFile + 1);
      },
  };
  for (const auto& make : oddities) {
    for (const std::string& path : {file, save, services}) {
      make(path);
      Restart();
      Storage::Describe("Game Save/Bramok.txt", {});
      EXPECT_FALSE(Storage::Load("Game Save/Bramok.txt"));
      EXPECT_FALSE(Storage::Load("game_services.json"));
      EXPECT_FALSE(Preferences::Has("Gold"));
      // symlink_status looks at the link itself, so this holds only if the link was moved and not
      // what it points to.
      EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path + ".damaged")));
      // Frees the name, as the next file set aside would otherwise get a numbered one.
      std::filesystem::remove(path + ".damaged");
    }
  }
}

TEST_F(StorageTest, AFailedWriteIsLoggedAndLeavesTheOldFile) {
  files::Replace(file, "{}");
  // Replace writes its draft under this name, and every write to /dev/full fails for lack of
  // space.
  std::filesystem::create_symlink("/dev/full", file + ".new");
  EXPECT_FALSE(files::Replace(file, R"({"Wave":2})"));
  EXPECT_EQ(files::Read(file), "{}");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No space left")));
}

TEST(AtomicFiles, SurviveBeingKilledAtRandomMoments) {
  const TempFolder folder;
  const std::string path = folder.Path() + "/record";
  // The two differ in length and in every byte, so a cut or mixed file equals neither.
  const std::string versions[] = {std::string(200'000, 'a'), std::string(150'000, 'b')};
  files::Replace(path, versions[0]);
  RandomStream random;
  for (int round = 0; round < 200; ++round) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // Both processes run this line. Nothing is ever sent through the pipe: the parent's read
    // returns 0 once the child has closed its copy as well.
    close(started[1]);
    if (writer == 0) {
      // The child never leaves this loop, so it cannot go on to run the rest of the tests.
      for (int i = 0;; ++i) files::Replace(path, versions[i % 2]);
    }

    char none;
    ASSERT_EQ(read(started[0], &none, 1), 0);  // ends once the writer is running
    close(started[0]);
    usleep(random.Range(0, 4000));
    kill(writer, SIGKILL);
    // Waits until the writer is gone, so that nothing changes the file while it is read.
    waitpid(writer, nullptr, 0);
    const std::optional<std::string> found = files::Read(path);
    ASSERT_TRUE(found == versions[0] || found == versions[1]) << "round " << round;
  }
}

}  // namespace
}  // namespace brumax
