// What buttons and game modes call for an advertisement, and what each reward does. Without an
// `AdManager`, a respawn and a swap are free, while double gold and the ticket aren't on offer.
#pragma once

#include "engine/core/component.h"

namespace brumax {

class Ads : public Component {
 public:
  static Ref<Ads> Instance() { return instance; }

  // The battle's side of the rewards; a scene supplies those that it has buttons for.
  std::function<void()> respawnPlayer, switchCharacter;
  std::function<bool()> isPlayerDead;
  // Raised once each reward is paid; an advertisement closed early pays nothing.
  Event<> OnRespawnPaid, OnDoubleGoldPaid;
  // The menu's answer when the ticket can't be offered for want of a connection.
  std::function<void()> offline;

  void OnCreate() override { instance = this; }

  void StandardAd();
  void RewarededAdRespawn();
  void RewardedAdDoubleGold();
  void RewardedAdSpin();
  void RewardedAdSwapCharacter();
  // The ticket is offered only if the web can be reached; otherwise the player is told so.
  void SpinTicketButton();

 private:
  static inline Ref<Ads> instance;
};

// Turns a slot machine's winnings into gems.
class SlotMachineHandler : public Component {
 public:
  void OnSlotRewardReceive(int count);
};

}  // namespace brumax
