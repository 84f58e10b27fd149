/*
 * Sells packs for gems in two steps. A buy call looks up the pack, remembers its number and opens
 * the confirmation. The yes looks the same pack up again, takes the gems through `Pay` and, only
 * if that returns true, hands out the energy or gold.
 */
#include "profile/economy/packs.h"

#include "profile/economy/dialogs.h"
#include "profile/economy/shop_manager.h"
#include "profile/rewards/energy_handler.h"

namespace brumax {

void PackSeller::OpenConfirmationWindow(int cost, int reward, std::string_view goods,
                                        std::function<void()> confirm) {
  ConfirmationWindow::Instance()->Open(fmt::format("Buy {} {} for {} Gems", reward, goods, cost),
                                       *this, std::move(confirm));
}

bool PackSeller::Pay(int cost) {
  // Having exactly the cost is enough: 50 gems buy a pack for 50.
  if (ShopManager::Instance()->Gem < float(cost)) {
    NotEnoughGem(cost);
    return false;
  }
  ShopManager::Instance()->ReduceGem(float(cost));
  ConfirmationWindow::Instance()->Close();
  return true;
}

void PackSeller::NotEnoughGem(int cost) {
  // The window gets the shortfall, not the price: 30 gems against a cost of 80 give 50.
  FailedWindow::Instance()->Open(FailedWindow::Currency::Gem,
                                 float(cost) - ShopManager::Instance()->Gem);
}

void EnergyPack::BuyEnergyPacks(int packNumber) {
  const auto [cost, reward] = energyPack.at(packNumber);
  // `at` throws on a number outside the list, so a bad one is never remembered. The yes carries no
  // argument and finds its pack by this field.
  energyPackNumber = packNumber;
  OpenConfirmationWindow(cost, reward, "Energy", [this] { EnergyPacks(); });
}

void EnergyPack::EnergyPacks() {
  const auto [cost, reward] = energyPack.at(energyPackNumber);
  BuyEnergyPack(cost, reward);
}

void EnergyPack::BuyEnergyPack(int cost, int reward) {
  if (Pay(cost)) EnergyHandler::Instance()->AddEnergy(reward);
}

void GoldPack::BuyGoldPacks(int packNumber) {
  const auto [cost, reward] = goldPack.at(packNumber);
  goldPackNumber = packNumber;
  OpenConfirmationWindow(cost, reward, "Gold", [this] { GoldPacks(); });
}

void GoldPack::GoldPacks() {
  const auto [cost, reward] = goldPack.at(goldPackNumber);
  BuyGoldPack(cost, reward);
}

void GoldPack::BuyGoldPack(int cost, int reward) {
  if (Pay(cost)) ShopManager::Instance()->AddGold(float(reward));
}

}  // namespace brumax
