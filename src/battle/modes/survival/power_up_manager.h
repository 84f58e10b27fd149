// A panel of cards, each an upgrade for the rest of the battle. Showing the panel deals the cards,
// only those that can still raise something.
#pragma once

#include "battle/modes/random_list_picker.h"
#include "engine/core/game_object.h"

namespace brumax {

class PowerUpManager : public Component {
 public:
  enum class Upgrade { Damage, CriticalChance, SpecialAttackPerAttack };

  void IncreaseDamage();
  // These two do nothing once their cap is reached.
  void IncreaseCriticalChance();
  void IncreaseSpecialAttackPerAttack();

  float damageUpgrade = 0;
  float MaxCriticalChance = 0, criticalChanceUpgrade = 0;
  float MaxSpecialAttackIncPerAttack = 0, specialAttackIncPerAttackUpgrade = 0;
  int displayedPowerUp = 0;
  // The cards, inactive, and what each raises.
  std::vector<Ref<GameObject>> powerUpPrefabs;
  std::vector<Upgrade> powerUpUpgrades;

  // Damage has no cap.
  bool CanRaise(Upgrade upgrade) const;

 private:
  void OnCreate() override { randomListPicker.Initialise(int(powerUpPrefabs.size())); }
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;

  RandomListPicker randomListPicker;
  float defaultDamage = 0, defaulCriticalChance = 0, defaulspecialAttackIncPerAttack = 0;
};

}  // namespace brumax
