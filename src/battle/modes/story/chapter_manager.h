// The chapter map's pop-up about a stage. A `StoryStage` fills it in and takes over its button.
#pragma once

#include "battle/modes/story/stage_tasks.h"

namespace brumax {

struct Sprite;
class UiButton;

class ChapterManager : public Component, public StageTasks {
 public:
  static Ref<ChapterManager> Instance() { return instance; }

  int chapterScene = 0;
  const Sprite *stageLocked = nullptr, *stageUnlocked = nullptr, *currentStage = nullptr;

  Ref<GameObject> stageInfoUI;
  Ref<UiText> stageDisplay, energyDisplay;
  Ref<UiButton> StartButton;
  Ref<UiText> xPDisplay, goldDisplay, gemDisplay;
  // Holds the gems, which are hidden once they have been collected.
  Ref<GameObject> gemReward;

  void SetUpReward(float xP, int gold, int gem, bool stageComplected);

 private:
  void OnCreate() override { instance = this; }

  static inline Ref<ChapterManager> instance;
};

}  // namespace brumax
