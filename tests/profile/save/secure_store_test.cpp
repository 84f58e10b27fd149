/*
 * Checks SecureStore against the openssl command in both directions: entries that the store writes
 * are compared with what openssl makes, and entries made by openssl are put into Preferences and
 * read through the store. Name and Value build the two halves of such an entry from the salts and
 * the key in the store's settings. Later tests damage entries and restart the engine to see which
 * value survives, or check the limits on totals. The last one runs two processes on one folder.
 */
#include "profile/save/secure_store.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "engine/storage/culture.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "profile/save/store_settings.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

// The expected entries come from the openssl command, so they hold for any build settings.
std::string OpenSsl(std::string_view input, const std::string& arguments) {
  // Every byte becomes a three-digit octal escape, such as \101 for "A", so a quote in the input
  // can't end the quoted text in the shell command.
  std::string octal;
  for (unsigned char byte : input) octal += fmt::format("\\{:03o}", byte);
  std::FILE* command =
      // NOLINTNEXTLINE(bugprone-command-processor): the input is escaped
      popen(fmt::format("printf '{}' | openssl {}", octal, arguments).c_str(), "r");
  // Reading stops at white space, which cuts off the file name that `sha1 -r` prints after the
  // digest. A width of 255 leaves room for the closing zero.
  char word[256] = "";
  EXPECT_EQ(std::fscanf(command, "%255s", word), 1);
  // A shell pipeline ends with the status of its last command, so this is openssl's own result.
  EXPECT_EQ(pclose(command), 0);
  return word;
}

// The name under which Preferences holds an entry: the SHA-1, in hex, of the salt with the key
// right behind it.
std::string Name(std::string_view salt, std::string_view key) {
  return OpenSsl(std::string(salt).append(key), "sha1 -r");
}

// `-K` takes the key as hex, and `-a -A` puts the base64 on one line, which the one-word read in
// OpenSsl needs. ECB has no initialisation vector, so equal texts give equal entries that a test
// can compare or search for.
std::string Value(std::string_view text) {
  std::string hexKey;
  for (unsigned char byte : kStoreKey) hexKey += fmt::format("{:02x}", byte);
  return OpenSsl(text, "enc -aes-256-ecb -a -A -K " + hexKey);
}

using SecureStoreTest = EngineTest;

TEST_F(SecureStoreTest, WritesWhatOpenSslWould) {
  // These 30 bytes need two AES blocks of 16, the last two bytes being padding.
  SecureStore::SetString("Päck", "Given, and longer than a block");
  SecureStore::SetInt("LEVEL", -12);
  SecureStore::SetFloat("TotalGold", 1250);
  SecureStore::SetBool("Control", true);
  SecureStore::SetString("Empty", "");
  // Floats are written with the separator of the current culture, so 2.5 is stored as "2,5" from
  // here on.
  Culture::Current().decimalSeparator = ',';
  SecureStore::SetFloat("Gem", 2.5f);

  const std::tuple<std::string_view, const char*, const char*> entries[] = {
      {kTextSalt, "Päck", "Given, and longer than a block"},
      {kIntSalt, "LEVEL", "-12"},
      {kFloatSalt, "TotalGold", "1250"},
      {kBoolSalt, "Control", "1"},
      {kFloatSalt, "Gem", "2,5"},
  };
  for (const auto& [salt, key, text] : entries) {
    EXPECT_EQ(Preferences::GetString(Name(salt, key)), Value(text)) << key;
  }
  EXPECT_EQ(Preferences::GetString(Name(kTextSalt, "Empty"), "missing"), "");
  EXPECT_EQ(SecureStore::GetString("Empty", "missing"), "");
}

TEST_F(SecureStoreTest, ReadsWhatOpenSslWrote) {
  // The exponent form must be read too; 12345680 is below 2^24, so a float holds it exactly and
  // EXPECT_EQ is enough.
  Preferences::SetString(Name(kFloatSalt, "TotalGold"), Value("1.234568E+07"));
  Preferences::SetString(Name(kFloatSalt, "Gem"), Value("2,5"));
  // The store writes "1" for true, but another number than zero must also read as true.
  Preferences::SetString(Name(kBoolSalt, "Control"), Value("5"));
  EXPECT_EQ(SecureStore::GetFloat("TotalGold"), 12345680);
  EXPECT_EQ(SecureStore::GetFloat("Gem"), 2.5f);
  EXPECT_TRUE(SecureStore::GetBool("Control"));

  // A bool and an int with the same key have different salts and so different names: GetInt finds
  // nothing and gives 9. Has and Delete take no type, yet must find the bool.
  EXPECT_EQ(SecureStore::GetInt("Control", 9), 9);
  EXPECT_TRUE(SecureStore::Has("Control"));
  SecureStore::Delete("Control");
  EXPECT_FALSE(SecureStore::Has("Control"));
}

TEST_F(SecureStoreTest, AnUnreadableEntryGivesTheFallback) {
  const std::string name = Name(kIntSalt, "LEVEL");
  // The cases fail at different stages: some aren't base64, "QUJD" gives 3 bytes where AES needs
  // whole blocks of 16, and "1.5" decrypts well but isn't an int.
  for (const std::string& stored : std::vector<std::string>{
           "", "not base64!", "====", "QUJD", "AAAAAAAAAAAAAAAAAAAAAA==", Value("1.5")}) {
    Preferences::SetString(name, stored);
    EXPECT_EQ(SecureStore::GetInt("LEVEL", 4), 4) << stored;
  }
}

TEST_F(SecureStoreTest, ADamagedEntryIsLoggedAndKeptAside) {
  const std::string code = Name(kTextSalt, "Welcome Pack"), gems = Name(kFloatSalt, "Gem");
  // In both generations of the file.
  for (int frame = 0; frame < 2; ++frame) {
    // "!" isn't in the base64 alphabet, so this entry can't be decoded, while "1.5.0" decrypts
    // well and fails only as a number.
    Preferences::SetString(code, Value("Given").insert(4, "!"));
    Preferences::SetString(gems, Value("1.5.0"));
    // The two damaged texts are the same in both frames; Wave goes from 0 to 1, so the second
    // frame has a change to save.
    Preferences::SetInt("Wave", frame);
    Step();
  }
  Restart();
  EXPECT_EQ(SecureStore::GetString("Welcome Pack", "NotGiven"), "NotGiven");
  EXPECT_EQ(SecureStore::GetFloat("Gem", 7), 7);
  EXPECT_TRUE(WasLogged("The stored Welcome Pack is damaged; it is kept as " + code + ".damaged"));
  EXPECT_TRUE(WasLogged("The stored Gem is damaged"));
  // Reading has moved the entry: its text is unchanged under the new name, and the old name is
  // free.
  EXPECT_EQ(Preferences::GetString(gems + ".damaged"), Value("1.5.0"));
  EXPECT_FALSE(Preferences::Has(gems));
}

TEST_F(SecureStoreTest, TheLastGoodGenerationMendsADamagedEntry) {
  SecureStore::SetString("Welcome Pack", "Given");
  Step();
  // The older generation holds the text but no tickets, so in the end "Given" has to come from the
  // older one and 3 from the newer.
  SecureStore::SetInt("TotalSpinTicket", 3);
  Step();
  const std::string file = dataFolder.Path() + "/preferences.json";
  std::string bytes = files::Read(file).value();
  // Flipping the lowest bit turns no base64 character into a quote or a backslash, so the file
  // stays valid JSON and just this entry is damaged.
  bytes[bytes.find(Value("Given")) + 3] ^= 1;
  files::Replace(file, bytes);
  Restart();
  EXPECT_EQ(SecureStore::GetString("Welcome Pack", "NotGiven"), "Given");
  EXPECT_TRUE(WasLogged("its last good value is read"));
  EXPECT_EQ(SecureStore::GetInt("TotalSpinTicket"), 3);
}

TEST_F(SecureStoreTest, TotalsStayAboveZeroAndFarFromOverflowing) {
  const std::tuple<const char*, const char*, std::string_view, float> stored[] = {
      {"TotalGold", "-500", kFloatSalt, 0},
      {"Gem", "1E+30", kFloatSalt, 1e9f},
      {"TotalSpinTicket", "2147483647", kIntSalt, 1e6f},
      {"TotalSpinTicket", "-4", kIntSalt, 0}};
  // The texts go straight into Preferences, past the setters, so this shows that the limits hold
  // on reading.
  for (const auto& [key, text, salt, expected] : stored) {
    Preferences::SetString(Name(salt, key), Value(text));
    const float read =
        salt == kIntSalt ? float(SecureStore::GetInt(key)) : SecureStore::GetFloat(key);
    EXPECT_EQ(read, expected) << key << " " << text;
  }
  // The last text stored above was "-4", which reads as 0, so the sum is 1000 and not 996.
  SecureStore::SetInt("TotalSpinTicket", SecureStore::GetInt("TotalSpinTicket") + 1000);
  EXPECT_EQ(SecureStore::GetInt("TotalSpinTicket"), 1000);
  SecureStore::SetFloat("TotalGold", -20);
  EXPECT_EQ(SecureStore::GetFloat("TotalGold"), 0);
}

// Two windows of the game on one data folder, the first holding its gold as the shop does and the
// second adding tickets as a battle does, each frame.
TEST(TwoProcesses, OnOneFolderBothKeepWhatTheyEarned) {
  const TempFolder folder;
  const auto play = [&](float gain, const char* code) {
    Engine engine({.dataFolder = folder.Path()});
    // Gold is read once and then counted up locally, while tickets are read again each frame.
    // Neither window's gold includes the other's, so the store has to add up the gains: if the
    // last write won, the total would be 600 or 420 instead of 1020.
    float gold = SecureStore::GetFloat("TotalGold");
    for (int frame = 0; frame < 60; ++frame) {
      SecureStore::SetFloat("TotalGold", gold += gain);
      SecureStore::SetInt("TotalSpinTicket", SecureStore::GetInt("TotalSpinTicket") + 1);
      if (frame == 30) SecureStore::SetString(code, "Given");
      engine.Frame();
    }
  };
  pid_t windows[2];
  for (int i = 0; i < 2; ++i) {
    // The parent has no engine of its own yet, so each child builds a separate one inside `play`.
    windows[i] = fork();
    ASSERT_GE(windows[i], 0);
    if (windows[i] == 0) {
      play(i ? 7.f : 10.f, i ? "Gold Pack" : "Welcome Pack");
      // `_exit` runs no destructors, so the child's copy of `folder` doesn't delete the folder
      // that the other window still uses. The child's engine has already ended with `play`.
      _exit(0);
    }
  }
  for (const pid_t window : windows) {
    int status = 0;
    waitpid(window, &status, 0);
    EXPECT_EQ(status, 0);
  }
  Engine engine({.dataFolder = folder.Path()});
  EXPECT_EQ(SecureStore::GetFloat("TotalGold"), 60 * 10 + 60 * 7);
  EXPECT_EQ(SecureStore::GetInt("TotalSpinTicket"), 120);
  EXPECT_EQ(SecureStore::GetString("Welcome Pack"), "Given");
  EXPECT_EQ(SecureStore::GetString("Gold Pack"), "Given");
}

}  // namespace
}  // namespace brumax
