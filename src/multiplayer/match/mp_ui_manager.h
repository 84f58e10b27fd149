// The match HUD's widgets, for the avatars to write to. Player 1 is always the local player.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class UiImage;
class UiText;

class MP_UiManager : public Component {
 public:
  static Ref<MP_UiManager> Instance() { return instance; }

  Ref<GameObject> LocalPlayer;
  Ref<UiImage> player1Picture, player2Picture;
  Ref<UiText> player1Name, player1HealthText;
  Ref<UiImage> player1healthBar, player1Stamina, player1specialAttackBar;
  Ref<UiText> player2Name, player2HealthText;
  Ref<UiImage> player2HealthBar, player2Stamina;

  // Nothing writes to these.
  Ref<UiImage> player2specialAttackBar;
  Ref<UiText> GoldDisplay, waveDisplay;
  Ref<UiText> DamageDisplay, MoveSpeedDisplay, CriticalChanceDisplay;
  Ref<UiText> specialAttackChargeTimeDisplay, StaminaDisplay;
  Ref<UiText> buffDamageDisplay, buffMoveSpeedDisplay, buffCriticalChanceDisplay;
  Ref<UiText> buffspecialAttackChargeTimeDisplay, buffStaminaDisplay;
  Ref<UiText> gameoverSpinTicketDisplay, gameoverGoldDisplay;
  Ref<UiText> gameoverCurrentWaveDisplay, gameoverBestWaveDisplay;

 private:
  void OnCreate() override { instance = this; }

  static inline Ref<MP_UiManager> instance;
};

}  // namespace brumax
