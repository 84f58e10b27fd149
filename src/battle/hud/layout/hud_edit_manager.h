// The screen on which the player moves and resizes the on-screen controls.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class UI_Drag;
class UiButton;
class UiSlider;
class UiText;

class HudEditManager : public Component {
 public:
  static Ref<HudEditManager> Instance() { return instance; }

  Ref<UiText> buttonName;
  Ref<UI_Drag> selectedButton;
  Ref<UiSlider> scaleSlider;
  // Every double on the screen; the first is selected at the start.
  std::vector<Ref<UI_Drag>> selectedButtons;
  // The real controls.
  std::vector<Ref<GameObject>> buttons;
  bool canEdit = false, changesMade = false;
  Ref<UiButton> exitButton;
  // The prompt about unsaved changes, and the menu to go back to.
  Ref<GameObject> attentionMenu, pauseMenu;

  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override { canEdit = false; }

  void SelectButton(UI_Drag& button);
  void ChangeButtonScale(const UiSlider& slider);
  void SaveAllSettings();
  // Back to the defaults, which are saved at once.
  void RestAllSettings();
  void Exit();

 private:
  static inline Ref<HudEditManager> instance;
};

}  // namespace brumax
