// A battle's takings. Each gain goes into the stored total at once, so leaving early loses nothing.
#pragma once

#include "engine/core/component.h"

namespace brumax {

class UiText;

class CurrencyManager : public Component {
 public:
  static Ref<CurrencyManager> Instance() { return instance; }

  float Gold = 0, Gem = 0;  // earned in this run
  float TransitionDuration = 0.5f;
  int SpinTicket = 0;  // the stored total
  // Each ticket gain plays its clip player's default clip.
  Ref<GameObject> spinTicketNotification;
  // The HUD's labels; a scene may lack any of them.
  Ref<UiText> GoldDisplay, GemDisplay, SpinTicketCollectedDisplay, SpinTicketDisplay,
      gameoverGoldDisplay;

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

  void AddGold(float amount);
  void AddGem(float amount);
  void AddSpinTicket(int amount);
  // Pays the run's gold once more, so that the run has earned twice as much: the HUD's counter,
  // the game-over panel and a later game-over panel all say so.
  void DoubleGold();
  void SaveCurrency(std::string_view key, float amount);
  // For debugging: clears all preferences and reloads the scene.
  void ClearCurrency();

 private:
  void Earn(std::string_view key, float& earned, float amount, Ref<UiText> display);

  static inline Ref<CurrencyManager> instance;
};

}  // namespace brumax
