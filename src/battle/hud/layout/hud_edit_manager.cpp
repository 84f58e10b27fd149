/*
 * Runs the layout editor: one double is selected at a time, the slider scales it, and
 * `changesMade` decides whether `Exit` leaves or asks first. Saving and resetting go through the
 * doubles' own methods.
 */
#include "battle/hud/layout/hud_edit_manager.h"

#include "battle/hud/layout/ui_drag.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/controls/ui_slider.h"
#include "engine/ui/ui_text.h"

namespace brumax {

void HudEditManager::OnEnable() {
  canEdit = true;
  // Reopening starts with no changes, since each double copies its real control again when
  // enabled.
  changesMade = false;
}

void HudEditManager::OnFirstFrame() {
  instance = this;
  exitButton->onClick.Add(this, &HudEditManager::Exit);
  // Throws if the list is empty.
  SelectButton(*selectedButtons.at(0));
}

void HudEditManager::SelectButton(UI_Drag& button) {
  selectedButton = button;
  buttonName->text = button.buttonName;
  // The slider reports back, but showing a size is no change.
  const bool hadChanges = changesMade;
  scaleSlider->SetValue(button.transform.LocalScale().x);
  changesMade = hadChanges;
}

void HudEditManager::ChangeButtonScale(const UiSlider& slider) {
  if (selectedButton) selectedButton->transform.SetLocalScale({slider.Value(), slider.Value(), 0});
  changesMade = true;
}

void HudEditManager::SaveAllSettings() {
  for (UI_Drag* proxy : selectedButtons) {
    // The other scheme's doubles never loaded their layout, and would overwrite it.
    if (proxy->gameObject.IsActive()) proxy->SaveSettings();
  }
  changesMade = false;
}

void HudEditManager::RestAllSettings() {
  for (UI_Drag* proxy : selectedButtons) proxy->ResetSettings();
  // Selecting again brings the slider to the scale that the reset has just set.
  if (selectedButton) SelectButton(*selectedButton);
  changesMade = false;
}

void HudEditManager::Exit() {
  if (changesMade) return attentionMenu->SetActive(true);
  pauseMenu->SetActive(true);
  gameObject.SetActive(false);
}

}  // namespace brumax
