#include "profile/save/secure_store.h"

#include <cstdio>

#include "engine/storage/culture.h"
#include "engine/storage/preferences.h"
#include "profile/save/store_settings.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

// The expected entries come from the openssl command, so they hold for any build settings.
std::string OpenSsl(std::string_view input, const std::string& arguments) {
  std::string octal;
  for (unsigned char byte : input) octal += fmt::format("\\{:03o}", byte);
  std::FILE* command =
      // NOLINTNEXTLINE(bugprone-command-processor): the input is escaped
      popen(fmt::format("printf '{}' | openssl {}", octal, arguments).c_str(), "r");
  char word[256] = "";
  EXPECT_EQ(std::fscanf(command, "%255s", word), 1);
  EXPECT_EQ(pclose(command), 0);
  return word;
}

std::string Name(std::string_view salt, std::string_view key) {
  return OpenSsl(std::string(salt).append(key), "sha1 -r");
}

std::string Value(std::string_view text) {
  std::string hexKey;
  for (unsigned char byte : kStoreKey) hexKey += fmt::format("{:02x}", byte);
  return OpenSsl(text, "enc -aes-256-ecb -a -A -K " + hexKey);
}

using SecureStoreTest = EngineTest;

TEST_F(SecureStoreTest, WritesWhatOpenSslWould) {
  SecureStore::SetString("Päck", "Given, and longer than a block");
  SecureStore::SetInt("LEVEL", -12);
  SecureStore::SetFloat("TotalGold", 1250);
  SecureStore::SetBool("Control", true);
  SecureStore::SetString("Empty", "");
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
  Preferences::SetString(Name(kFloatSalt, "TotalGold"), Value("1.234568E+07"));
  Preferences::SetString(Name(kFloatSalt, "Gem"), Value("2,5"));
  Preferences::SetString(Name(kBoolSalt, "Control"), Value("5"));
  EXPECT_EQ(SecureStore::GetFloat("TotalGold"), 12345680);
  EXPECT_EQ(SecureStore::GetFloat("Gem"), 2.5f);
  EXPECT_TRUE(SecureStore::GetBool("Control"));

  EXPECT_EQ(SecureStore::GetInt("Control", 9), 9);
  EXPECT_TRUE(SecureStore::Has("Control"));
  SecureStore::Delete("Control");
  EXPECT_FALSE(SecureStore::Has("Control"));
}

TEST_F(SecureStoreTest, AnUnreadableEntryGivesTheFallback) {
  const std::string name = Name(kIntSalt, "LEVEL");
  for (const std::string& stored : std::vector<std::string>{
           "", "not base64!", "====", "QUJD", "AAAAAAAAAAAAAAAAAAAAAA==", Value("1.5")}) {
    Preferences::SetString(name, stored);
    EXPECT_EQ(SecureStore::GetInt("LEVEL", 4), 4) << stored;
  }
}

}  // namespace
}  // namespace brumax
