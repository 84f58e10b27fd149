/*
 * Locks or opens stage buttons by the stored progress, stores the chosen stage before the arcade
 * scene loads, and previews gold in gems as it is typed or when the button is pressed.
 */
#include "profile/menus/arcade_menu.h"

#include "engine/core/game_object.h"
#include "engine/core/scenes.h"
#include "engine/storage/culture.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/ui_text.h"
#include "profile/menus/loading_screen.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"

namespace brumax {

void ArcadeStageButton::OnFirstFrame() {
  const int cleared = SecureStore::GetInt(keys::kMaxStage);
  stageNameDisplay->text = stageName;
  // With 2 stages cleared, stage 3 is open and keeps its badge (2 against 2), stage 4 is locked,
  // and stage 2 loses its badge.
  if (stageNum - 1 > cleared) button->interactable = false;
  if (stageNum - 1 < cleared) gemUI->SetActive(false);
}

void ArcadeStageButton::LoadScene() {
  // Stored counting from 0: stage 1 is stored as 0.
  SecureStore::SetInt(keys::kCurrentStage, stageNum - 1);
  LoadingScreen::Instance()->LoadScene(SceneIndexes::Arcade);
}

void ArcadeController::OnCreate() {
  goldInputField->SetText("0");
  // A start, not the first digit of what is typed.
  goldInputField->replacesOnEdit = true;
  gemOutputDisplay->text = "0";
  goldInputField->onValueChanged.Add(this, [this](const std::string&) { ConvertGoldToGems(); });
  convertButton->onClick.Add(this, &ArcadeController::ConvertGoldToGems);
}

void ArcadeController::ConvertGoldToGems() {
  if (const std::optional<int64_t> gold = ParseInt(goldInputField->Text())) {
    // Whole gems only: 250 gold at a rate of 100 gives 2. A rate of 0 gives 0 instead of a
    // division by zero.
    gemOutputDisplay->text = std::to_string(conversionRate == 0 ? 0 : *gold / conversionRate);
  }
}

void ArcadeStageSelector::LoadScene() { Scenes::Load(int(SceneIndexes::Arcade)); }

}  // namespace brumax
