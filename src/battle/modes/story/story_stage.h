// On a stage's button of the chapter map.
#pragma once

#include <array>
#include <string>

#include "battle/modes/story/story_stage_data.h"
#include "engine/core/game_object.h"

namespace brumax {

class UiText;

class StoryStage : public Component {
 public:
  StoryStageData stageData;
  Ref<UiText> stageDisplay;
  // All hidden at first. The focus marks the chapter's newest stage.
  std::array<Ref<GameObject>, 3> stars;
  Ref<GameObject> focusImage, lockImage;

  void OpenStageInfoUI();
  // Spends the energy, or says how much is missing.
  void LoadStage();

 private:
  void OnFirstFrame() override { SetUp(); }
  void SetUp();
  void NotEnoughEnergy(int cost);

  int totalStars = 0;
  std::string ID;
  bool unlocked = false;
};

}  // namespace brumax
