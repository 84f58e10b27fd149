/*
 * Builds the roster from its data file and keeps each monster's progress. `ReadRoster` fills only
 * the definitions; `LoadData` must then run before `monsterData` means anything, taking it from
 * the old preference keys, the saved file or the definition, in that order. `Unlock` and `LevelUp`
 * change `monsterData` alone and leave the definition as it was read.
 */
#include "profile/roster/character_so.h"

#include <limits>

#include "engine/core/data_node.h"
#include "engine/storage/preferences.h"
#include "profile/save/game_saver.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"

namespace brumax {
namespace {

constexpr float kHealthPerLevel = 10;
constexpr float kDamagePerLevel = 5;

std::shared_ptr<CharacterSO> ReadMonster(const DataNode& record) {
  auto monster = std::make_shared<CharacterSO>();
  monster->ID = record.Get<std::string>("ID");
  // The names stand in the order of the enum's values; a new type has to go in the same place in
  // both.
  monster->characterType = record["characterType"].AsEnum<CharacterType>(
      {"ShadowHound", "Saurvex", "MechaZorvath", "Marrowmaw", "Trisker", "Bramok", "Zorvath",
       "Tolvek"});
  monster->figure = record.Get<std::string>("figure");
  monster->DisplayImage = "portraits/" + monster->figure;
  monster->DisplayName = record.Get<std::string>("DisplayName");
  monster->Info = record.Get<std::string>("Info");
  monster->UpgradePrice = record.Get<float>("UpgradePrice");
  monster->UpgradePriceIncrease = record.Get<int>("UpgradePriceIncrease");
  monster->Level = record.Get<int>("Level");
  monster->Health = record.Get<float>("Health");
  monster->Damage = record.Get<float>("Damage");
  monster->LevelUpTime = record.Get<float>("LevelUpTime");
  monster->Unlocked = record.Get<bool>("Unlocked");
  monster->UnlockPrice = record.Get<float>("UnlockPrice");
  monster->allowNormalAttackMovement = record.Get<bool>("allowNormalAttackMovement");
  monster->allowSpecialAttackMovement = record.Get<bool>("allowSpecialAttackMovement");
  return monster;
}

}  // namespace

void CharacterSO::LoadData() {
  if (HasOldData()) {
    Log::Info("Has old data");
    TransferOldData();
  } else if (auto saved = GameSaver::Load(
                 ID, true, CharacterData{ID, Level, Health, Damage, UpgradePrice, Unlocked})) {
    monsterData = std::move(*saved);
  } else {
    // The first load starts from the definition and saves it, so later changes to the starting
    // values in the data file don't reach progress that already exists.
    monsterData = {ID, Level, Health, Damage, UpgradePrice, Unlocked};
    SaveData();
  }
}

// The level key alone decides; the other old keys aren't looked at.
bool CharacterSO::HasOldData() const { return Preferences::Has(keys::MonsterLevel(ID)); }

void CharacterSO::TransferOldData() {
  // Everything is read before the loop below deletes the keys, and a key that is absent falls back
  // to the definition. With the level key gone, `HasOldData` turns false and the next load uses
  // the saved file.
  monsterData = {ID,
                 Preferences::GetInt(keys::MonsterLevel(ID), Level),
                 Preferences::GetFloat(keys::MonsterHealth(ID), Health),
                 Preferences::GetFloat(keys::MonsterDamage(ID), Damage),
                 Preferences::GetFloat(keys::MonsterUpgradePrice(ID), UpgradePrice),
                 SecureStore::GetBool(keys::MonsterUnlocked(ID), Unlocked)};
  for (const auto key : {keys::MonsterLevel, keys::MonsterHealth, keys::MonsterDamage,
                         keys::MonsterUpgradePrice, keys::MonsterUnlocked}) {
    Preferences::Delete(key(ID));
  }
  SaveData();
}

// The ID names the save, so two monsters must not share one, and a renamed ID no longer finds its
// earlier progress.
void CharacterSO::SaveData() const { GameSaver::Save(ID, monsterData, true); }

void CharacterSO::Unlock() {
  monsterData.Unlocked = true;
  SaveData();
}

// The steps are flat: three calls add 30 health and 15 damage, and raise the price by three times
// `UpgradePriceIncrease`.
void CharacterSO::LevelUp() {
  // A stored level may stand at the top already.
  monsterData.Level += monsterData.Level < std::numeric_limits<int>::max();
  monsterData.Health += kHealthPerLevel;
  monsterData.Damage += kDamagePerLevel;
  monsterData.UpgradePrice += float(UpgradePriceIncrease);
  SaveData();
}

Roster ReadRoster() {
  const DataNode records = DataNode::Load("data/monsters.json");
  Roster roster;
  // The file's order becomes the roster's. A saved selection is a position in it, so a record
  // inserted before the chosen monster would shift the choice to its neighbour.
  for (const DataNode& record : records.Items()) roster.push_back(ReadMonster(record));
  // An empty roster would leave even the default selection, index 0, with no monster to stand for.
  if (roster.empty()) records.Fail("there must be at least one monster");
  return roster;
}

}  // namespace brumax
