// One playable monster: its definition, and the player's saved progress with it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/template.h"

namespace brumax {

enum class CharacterType {
  ShadowHound,
  Saurvex,
  MechaZorvath,
  Marrowmaw,
  Trisker,
  Bramok,
  Zorvath,
  Tolvek,
};

struct CharacterData {
  std::string ID;
  int Level = 0;
  float Health = 0, Damage = 0, UpgradePrice = 0;
  bool Unlocked = false;

  void Fields(auto field) {
    field("ID", ID);
    field("Level", Level);
    field("Health", Health);
    field("Damage", Damage);
    field("UpgradePrice", UpgradePrice);
    field("Unlocked", Unlocked);
  }
};

class CharacterSO : public Object {
 public:
  std::string ID;
  CharacterType characterType = CharacterType::Bramok;
  std::string figure;        // the name of its rig and art, such as "shadow_hound"
  std::string DisplayImage;  // the portrait's sprite name
  std::string DisplayName, Info;
  // Level, Health, Damage, UpgradePrice and Unlocked only start `monsterData` off.
  float UpgradePrice = 0;
  int UpgradePriceIncrease = 0;
  int Level = 1;
  float Health = 0, Damage = 0;
  float LevelUpTime = 0;  // seconds before the next upgrade is offered
  bool Unlocked = false;
  float UnlockPrice = 0;
  Template characterUIView;   // carries a CharacterUIView
  Template playerController;  // carries a PlayerController
  std::string introAnimClip = "intro";
  bool allowNormalAttackMovement = false, allowSpecialAttackMovement = false;
  CharacterData monsterData;

  CharacterType GetCharacterType() const { return characterType; }
  const std::string& GetDisplayImage() const { return DisplayImage; }
  const std::string& GetDisplayName() const { return DisplayName; }
  const std::string& GetID() const { return ID; }
  const std::string& GetInfo() const { return Info; }
  float GetLevelUpTime() const { return LevelUpTime; }
  float GetUnlockPrice() const { return UnlockPrice; }
  const Template& GetCharacterUIView() const { return characterUIView; }
  const Template& GetPlayerController() const { return playerController; }
  const std::string& GetIntroAnimClip() const { return introAnimClip; }
  const CharacterData& GetMonsterData() const { return monsterData; }
  bool AllowNormalAttackMovement() const { return allowNormalAttackMovement; }
  bool AllowSpecialAttackMovement() const { return allowSpecialAttackMovement; }

  void LoadData();
  // Early versions kept progress in the plain preferences.
  bool HasOldData() const;
  void TransferOldData();
  void SaveData() const;

  // Both save at once. Paying is the caller's business.
  void Unlock();
  void LevelUp();
};

using Roster = std::vector<std::shared_ptr<CharacterSO>>;

// The definitions in data/monsters.json, without their templates and with no progress loaded.
Roster ReadRoster();

}  // namespace brumax
