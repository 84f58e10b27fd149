// The shop's packs of gold and of energy, which are paid for in gems.
#pragma once

#include "engine/core/component.h"

namespace brumax {

struct EnergyPacks {
  int energyPackCost = 0, energyPackReward = 0;
};

struct GoldPacks {
  int goldPackCost = 0, goldPackReward = 0;
};

class PackSeller : public Component {
 protected:
  void OpenConfirmationWindow(int cost, int reward, std::string_view goods,
                              std::function<void()> confirm);
  // Closes the confirmation. False, with the failure dialogue open, if the gems don't suffice.
  static bool Pay(int cost);
  static void NotEnoughGem(int cost);
};

class EnergyPack : public PackSeller {
 public:
  std::vector<brumax::EnergyPacks> energyPack;

  // Asks first; `EnergyPacks` is the yes.
  void BuyEnergyPacks(int packNumber);
  void EnergyPacks();
  void BuyEnergyPack(int cost, int reward);

 private:
  int energyPackNumber = 0;
};

class GoldPack : public PackSeller {
 public:
  std::vector<brumax::GoldPacks> goldPack;

  // Asks first; `GoldPacks` is the yes.
  void BuyGoldPacks(int packNumber);
  void GoldPacks();
  void BuyGoldPack(int cost, int reward);

 private:
  int goldPackNumber = 0;
};

}  // namespace brumax
