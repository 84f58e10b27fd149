// The arcade ladder's menu: its stage buttons, and a preview of what gold is worth in gems.
#pragma once

#include "engine/core/component.h"

namespace brumax {

class TextField;
class UiButton;
class UiText;

// Open once the stages before it are cleared. Its gem badge shows until it is cleared itself.
class ArcadeStageButton : public Component {
 public:
  Ref<UiText> stageNameDisplay;
  std::string stageName;
  int stageNum = 1;  // counted from 1
  Ref<GameObject> gemUI;
  Ref<UiButton> button;

  void OnFirstFrame() override;
  void LoadScene();
};

// Only a preview: nothing is taken or given.
class ArcadeController : public Component {
 public:
  Ref<TextField> goldInputField;
  Ref<UiText> gemOutputDisplay;
  Ref<UiButton> convertButton;
  int conversionRate = 0;  // gold for one gem

  void OnCreate() override;
  // An input that isn't a whole number leaves the preview as it was.
  void ConvertGoldToGems();
};

// Opens the arcade at the stage chosen last, without the loading screen.
class ArcadeStageSelector : public Component {
 public:
  std::string stageName;
  float gemGiven = 0, button = 0;

  void LoadScene();
};

// Marks the arcade menu's object.
class ArcadeModeUI : public Component {};

}  // namespace brumax
