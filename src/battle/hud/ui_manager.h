// The hub of a battle's HUD: it shows the stored control scheme and the monster's stats, holds the
// labels that others write, and pauses, restarts or leaves the battle.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class UiText;

class UiManager : public Component {
 public:
  static Ref<UiManager> Instance() { return instance; }

  Ref<UiText> GoldDisplay, GemDisplay, SpinTicketDisplay, SpinTicketCollectedDisplay, waveDisplay;
  Ref<UiText> DamageDisplay, MoveSpeedDisplay, CriticalChanceDisplay,
      specialAttackChargeTimeDisplay, StaminaDisplay;
  Ref<UiText> buffDamageDisplay, buffCriticalChanceDisplay, buffspecialAttackChargeTimeDisplay,
      buffMoveSpeedDisplay, buffStaminaDisplay;
  Ref<UiText> gameoverSpinTicketDisplay, gameoverGoldDisplay, gameoverCurrentWaveDisplay,
      gameoverBestWaveDisplay;
  bool isjoystick = false;
  // All six start hidden. The custom ones are their doubles in the layout editor.
  Ref<GameObject> leftButton, rightButton, joystick;
  Ref<GameObject> leftButtonCustom, rightButtonCustom, joystickCustom;

  void OnCreate() override;
  void OnFirstFrame() override { SetStatsDisplay(); }

  void SetControls();
  void SetStatsDisplay();
  void SwitchCharacter() { SetStatsDisplay(); }
  // These two set time going again.
  void LoadScene(int scene);
  void RestartScene();
  void PauseResumeGame(int time);

 private:
  static inline Ref<UiManager> instance;
};

}  // namespace brumax
