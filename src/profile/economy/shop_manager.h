// The player's totals while the menu is open. Every change is stored and counted on its label.
// Nothing here checks that the player can pay: callers do.
#pragma once

#include "engine/core/template.h"

namespace brumax {

class UiText;

class ShopManager : public Component {
 public:
  static Ref<ShopManager> Instance() { return instance; }

  Ref<UiText> gemDisplay, goldDisplay, spinTicketDisplay;
  float Gem = 0, Gold = 0;
  float TransitionDuration = 0.6f;
  Ref<GameObject> spinTicketNotification;  // shown while there is a ticket
  // A gain sends this many icons flying from `currecySpawnPosition`.
  int PrefabAmount = 0;
  Template GoldPrefeb, GemPrefab;
  Ref<GameObject> currecySpawnPosition;

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

  void AddGold(float amount);
  void AddGem(float amount);
  void ReduceGold(float amount);
  void ReduceGem(float amount);
  void AddSpinTicket(int amount);
  void ReduceSpinTicket() { AddSpinTicket(-1); }
  void CheckIfSpinTicket();
  void SaveCurrency(std::string_view key, float amount);

 private:
  void Change(std::string_view key, float& total, float amount, Ref<UiText> display);
  Routine Count(Ref<UiText> display, float from, float to);
  Routine StreamIcons(Template icon);

  bool spawn = false;  // a stream is between two icons

  static inline Ref<ShopManager> instance;
};

}  // namespace brumax
