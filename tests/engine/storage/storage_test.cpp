#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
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
  Preferences::SetInt("Wave", 12);
  Preferences::SetFloat("Volume", -20);
  Preferences::SetString("Name", "Zo\"ë");
  EXPECT_FALSE(files::Exists(file));
  Step();
  EXPECT_EQ(files::Read(file), R"({"Wave":12,"Volume":-20.0,"Name":"Zo\"ë"})");

  Preferences::Delete("Name");
  Restart();
  EXPECT_EQ(Preferences::GetFloat("Volume"), -20);
  EXPECT_EQ(Preferences::GetInt("Wave"), 12);
  EXPECT_EQ(Preferences::GetInt("Volume", 7), 7);
  EXPECT_FALSE(Preferences::Has("Name"));
}

TEST_F(StorageTest, ValuesThatJsonCannotHoldDoNotSpoilTheRest) {
  Preferences::SetFloat("a", std::numeric_limits<float>::infinity());
  Preferences::SetFloat("b", std::numeric_limits<float>::quiet_NaN());
  Preferences::SetString("c", "\xff");
  Preferences::SetInt("Wave", 3);
  Restart();
  EXPECT_EQ(Preferences::GetInt("Wave"), 3);
}

TEST_F(StorageTest, EachDamagedFileIsKeptAside) {
  const std::string damaged[] = {R"({"Wave":1)", "", "[1]", std::string("{}\0x", 4),
                                 std::string(100'000, '[')};
  for (const std::string& bytes : damaged) {
    files::Replace(file, bytes);
    Restart();
    EXPECT_FALSE(files::Exists(file));
  }
  EXPECT_TRUE(WasLogged("is damaged"));
  EXPECT_EQ(files::Read(file + ".damaged"), damaged[0]);
  EXPECT_EQ(files::Read(file + ".damaged5"), damaged[4]);
}

TEST_F(StorageTest, AFailedWriteIsLoggedAndLeavesTheOldFile) {
  files::Replace(file, "{}");
  std::filesystem::create_symlink("/dev/full", file + ".new");
  EXPECT_FALSE(files::Replace(file, R"({"Wave":2})"));
  EXPECT_EQ(files::Read(file), "{}");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No space left")));
}

TEST(AtomicFiles, SurviveBeingKilledAtRandomMoments) {
  const TempFolder folder;
  const std::string path = folder.Path() + "/record";
  const std::string versions[] = {std::string(200'000, 'a'), std::string(150'000, 'b')};
  files::Replace(path, versions[0]);
  RandomStream random;
  for (int round = 0; round < 200; ++round) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    close(started[1]);
    if (writer == 0) {
      for (int i = 0;; ++i) files::Replace(path, versions[i % 2]);
    }

    char none;
    ASSERT_EQ(read(started[0], &none, 1), 0);  // ends once the writer is running
    close(started[0]);
    usleep(random.Range(0, 4000));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    const std::optional<std::string> found = files::Read(path);
    ASSERT_TRUE(found == versions[0] || found == versions[1]) << "round " << round;
  }
}

}  // namespace
}  // namespace brumax
