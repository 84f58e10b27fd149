/*
 * Checks what of a roster's state survives a scene change, a new start, and an incomplete or older
 * record. Launch restarts the engine and spawns a CharacterManager over definitions read afresh,
 * so progress seen afterwards has come from storage. Tests that need a certain record therefore
 * write it before Launch.
 */
#include <limits>

#include "engine/storage/preferences.h"
#include "profile/roster/character_manager.h"
#include "profile/save/game_saver.h"
#include "profile/save/secure_store.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

// A monster's record as a damaged or foreign file may hold it.
struct LevelOnly {
  // The highest int, so that one more level would overflow.
  int Level = std::numeric_limits<int>::max();
  void Fields(auto field) { field("Level", Level); }
};

class RosterTest : public EngineTest {
 protected:
  CharacterManager& Launch() {
    Restart();
    return SpawnRoster();
  }
  static CharacterManager& SpawnRoster() {
    return Spawn<CharacterManager>([](auto& roster) { roster.monsterSOList = ReadRoster(); });
  }
};

TEST_F(RosterTest, ProgressAndSelectionOutliveScenesAndRestarts) {
  const Ref<CharacterManager> first = Launch();
  EXPECT_EQ(first->GetSelectedCharacter()->ID, "Bramok");
  CharacterSO& hound = *first->GetMonsterByID("ShadowHound");
  hound.Unlock();
  hound.LevelUp();
  first->SelectCharacter(2);

  engine->Open("Second");
  const Ref<CharacterManager> copy = SpawnRoster();
  // The first roster outlives its scene, so a second one has to give way; a frame later it is
  // gone.
  Step();
  EXPECT_FALSE(copy);
  EXPECT_EQ(CharacterManager::Instance(), first);

  const CharacterSO& again = *Launch().GetSelectedCharacter();
  EXPECT_EQ(again.ID, "ShadowHound");
  EXPECT_TRUE(again.monsterData.Unlocked);
  EXPECT_EQ(again.monsterData.Level, 2);
  // The definition's own Health stays the base value; only the record grows, here by 10 for one
  // level.
  EXPECT_EQ(again.monsterData.Health, again.Health + 10);
  EXPECT_EQ(again.monsterData.Damage, again.Damage + 5);
  EXPECT_EQ(again.monsterData.UpgradePrice, again.UpgradePrice + again.UpgradePriceIncrease);
}

TEST_F(RosterTest, ASelectionOutsideTheRosterCountsAsTheFirst) {
  for (int index : {-1, 8}) {
    GameSaver::Save("CharacterManager", CharacterManager::Data{index}, true);
    EXPECT_EQ(Launch().GetCharacterIndex(), 0);
  }
}

TEST_F(RosterTest, ARecordThatLacksFieldsTakesTheDefinitionsAndTheTopLevelHolds) {
  GameSaver::Save("Zorvath", LevelOnly{}, true);
  CharacterSO& zorvath = *Launch().GetMonsterByID("Zorvath");
  EXPECT_TRUE(WasLogged("has no UpgradePrice"));
  EXPECT_EQ(zorvath.monsterData.ID, "Zorvath");
  EXPECT_EQ(zorvath.monsterData.UpgradePrice, zorvath.UpgradePrice);
  EXPECT_EQ(zorvath.monsterData.Health, zorvath.Health);
  zorvath.LevelUp();
  EXPECT_EQ(zorvath.monsterData.Level, std::numeric_limits<int>::max());
}

TEST_F(RosterTest, OlderKeysAreTakenOverOnce) {
  Preferences::SetInt("Trisker Level", 7);
  Preferences::SetFloat("Trisker Health", 555);
  Preferences::SetInt("Trisker Unlocked", 1);
  SecureStore::SetBool("Trisker Unlocked", true);
  // The old keys hold no Damage, so that starts from the definition, while level 7 and health 555
  // become 8 and 565.
  Launch().GetMonsterByID("Trisker")->LevelUp();
  EXPECT_TRUE(WasLogged("Has old data"));

  // A second launch: had the old keys been read again, the level would be back at 7.
  const CharacterSO& trisker = *Launch().GetMonsterByID("Trisker");
  EXPECT_EQ(trisker.monsterData.Level, 8);
  EXPECT_EQ(trisker.monsterData.Health, 565);
  EXPECT_EQ(trisker.monsterData.Damage, trisker.Damage + 5);
  EXPECT_TRUE(trisker.monsterData.Unlocked);
  EXPECT_FALSE(Preferences::Has("Trisker Health") || Preferences::Has("Trisker Unlocked"));
  EXPECT_TRUE(SecureStore::Has("Trisker Unlocked"));
}

}  // namespace
}  // namespace brumax
