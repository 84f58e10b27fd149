// Drives the story scene: shows the active stage, and at its end pays, unlocks and fills the end
// panel. That panel's buttons spend the older energy balance, which each new level refills.
#pragma once

#include <array>

#include "battle/modes/story/stage_tasks.h"
#include "battle/modes/story/story_stage_info.h"

namespace brumax {

class StoryManager : public Component, public StageTasks {
 public:
  static Ref<StoryManager> Instance() { return instance; }

  // How many chapters the story has; the scene holds the stages of the active one.
  int chapterCount = 1;
  bool unlockNextChapter = false;
  std::array<Ref<StoryStageInfo>, kStagesPerChapter> stages;
  // The active stage's, from creation on.
  Ref<PolygonCollider> currentWordlBoundary;

  Ref<UiText> introStageNameDisplay, stageNameDisplay;
  // All hidden at first, but for `nextButton` within its holder.
  Ref<GameObject> endUI, buttonsHolder, nextButton, taskHolder;
  std::array<Ref<GameObject>, 3> stars;
  Ref<UiText> currentStageEnergyDisplay, nextStageEnergyDisplay;
  Ref<UiText> xPRewardDisplay, goldRewardDisplay, gemRewardDisplay;

  void StageComplected(int starAmount);
  // These two do nothing if the balance is short.
  void LoadNextStage();
  void ReplayStage();
  // Also shows `taskHolder`.
  // NOLINTNEXTLINE(bugprone-derived-method-shadowing-base-method): it adds to the base's
  void SetTask(float timeRequired, bool timeTaskComplected, float healthPercentageRequired,
               bool healthTaskComplected, bool stageComplected) const;

 private:
  void OnCreate() override;
  const StoryStageData& Data() const { return stages[stageNum - 1]->stageData; }
  bool IsLastOfChapter() const { return stageNum == kStagesPerChapter; }
  std::string StageName() const;
  int NextStageEnergy() const;
  void SetEnergyUi();
  void GiveReward();
  void Unlock();
  Routine EndSequence(int starAmount);

  static inline Ref<StoryManager> instance;
  std::string activeStoryID;
  int chapterNum = 1, stageNum = 1, lastStageUnlocked = 1;
};

// Marks the story scene.
class StoryGameMode : public Component {};

}  // namespace brumax
