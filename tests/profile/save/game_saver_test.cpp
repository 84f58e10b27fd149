#include "profile/save/game_saver.h"

#include "engine/storage/files.h"
#include "profile/roster/character_so.h"
#include "profile/save/store_settings.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

class GameSaverTest : public EngineTest {
 protected:
  static std::string ScrambleAscii(std::string text) {
    for (size_t i = 0; i < text.size(); ++i) text[i] ^= keyWord[i % keyWord.size()];
    return text;
  }

  const std::string path = dataFolder.Path() + "/Game Save/Bramok.txt";
};

TEST_F(GameSaverTest, TheFileIsScrambledJsonInFieldOrder) {
  GameSaver::Save("Bramok", CharacterData{"Bramok", 2, 210, 40.5f, 375, true}, true);
  EXPECT_FALSE(files::Exists(path));  // stored with the rest of the frame's changes
  Step();
  EXPECT_EQ(files::Read(path),
            ScrambleAscii(R"({"ID":"Bramok","Level":2,"Health":210.0,"Damage":40.5,)"
                          R"("UpgradePrice":375.0,"Unlocked":true})"));
}

TEST_F(GameSaverTest, ScramblesByCodeUnitAndSurvivesNulBytes) {
  // é is one unit in two bytes and the dragon two units in four, so the last letter is unit 3.
  const std::string scrambled = GameSaver::EncryptDecrypt("é🐉a");
  EXPECT_EQ(scrambled.back(), 'a' ^ keyWord[3]);

  // Wherever the key meets itself in the text, the file holds a NUL.
  std::string id = "é🐉";
  for (size_t i = 0; i < keyWord.size(); ++i) id += std::string(keyWord) + "-";
  GameSaver::JsonOverwrite("Bramok", CharacterData{.ID = id}, true);
  Step();
  EXPECT_NE(files::Read(path)->find('\0'), std::string::npos);
  EXPECT_EQ(GameSaver::Load<CharacterData>("Bramok", true)->ID, id);
}

TEST_F(GameSaverTest, AnAbsentFieldTakesANewProfilesValueAndIsLogged) {
  // "Upgradeprice" is misspelt, so it counts as absent.
  files::Replace(path,
                 ScrambleAscii(R"({"Health":300,"New":{"a":[1]},"ID":null,"Upgradeprice":0})"));
  const auto loaded =
      GameSaver::Load("Bramok", true, CharacterData{"Bramok", 1, 100, 20, 250, true});
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->ID, "Bramok");
  EXPECT_EQ(loaded->Health, 300);
  EXPECT_EQ(loaded->Level, 1);
  EXPECT_EQ(loaded->UpgradePrice, 250);
  EXPECT_TRUE(loaded->Unlocked);
  EXPECT_TRUE(WasLogged("The save file Bramok has no UpgradePrice; it takes a new profile's"));
}

TEST_F(GameSaverTest, ADamagedFileIsKeptAsideAndCountsAsMissing) {
  for (const std::string& bytes :
       {std::string(), std::string("\xff\xfe"), ScrambleAscii("{\"ID\":"),
        ScrambleAscii(R"({"Level":"high"})"), std::string("{}")}) {
    files::Replace(path, bytes);
    EXPECT_FALSE(GameSaver::Load<CharacterData>("Bramok", true));
    EXPECT_FALSE(files::Exists(path));
    EXPECT_EQ(files::Read(path + ".damaged"), bytes);
    files::Delete(path + ".damaged");
  }
  GameSaver::Delete("Bramok");
  EXPECT_TRUE(WasLogged("<color=red>File does not exist: Game Save/Bramok"));
}

}  // namespace
}  // namespace brumax
