// What a story stage costs, asks and pays, and what the profile has achieved in it.
#pragma once

#include <string>

namespace brumax {

inline constexpr int kStagesPerChapter = 10;

// Both count from 1.
struct StagePlace {
  int chapter = 1, stage = 1;

  // The stage that the story scene is to play; the very first if the stored one doesn't exist.
  static StagePlace Active(int chapterCount);
  void MakeActive() const;
};

struct StageReward {
  float xP;
  int gold, gems;
};

struct StoryStageData {
  int chapterNum = 1, stageNum = 1;
  // Open from the start.
  bool isUnlocked = false;
  int energyNeeded = 0;
  int fastWalkerHealth = 0, heavyWalkerHealth = 0, bossHealth = 0;
  // The two tasks: at most these seconds, and at least this much health.
  float timeRequired = 0, healthPercentageRequired = 0;
  // For the first clear.
  float xP = 0;
  int goldReward = 0, gemReward = 0;

  std::string Id() const;
  bool StageComplected() const;
  bool TimeTaskComplected() const;
  bool HealthTaskComplected() const;
  // What a clear would pay now. The gems are named even when they have been collected.
  StageReward Reward() const;
};

// The chapter's newest stage, or one past its last once that is cleared.
int LastStageUnlocked(int chapter);

}  // namespace brumax
