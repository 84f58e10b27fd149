/*
 * Derives a stage's state from the store at each call and caches nothing, so an answer changes as
 * soon as the store does. Whether a stage is cleared is not saved as such: it follows from the
 * chapter's newest unlocked stage.
 */
#include "battle/modes/story/story_stage_data.h"

#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"

namespace brumax {
namespace {

constexpr float kReplayExperience = 0.125f;

}  // namespace

StagePlace StagePlace::Active(int chapterCount) {
  const StagePlace stored{SecureStore::GetInt(keys::kActiveChapter, 1),
                          SecureStore::GetInt(keys::kActiveStage, 1)};
  // With 3 chapters, a stored chapter 4 gives chapter 1, stage 1; callers can index their stages
  // with the result.
  const bool exists = stored.chapter >= 1 && stored.chapter <= chapterCount && stored.stage >= 1 &&
                      stored.stage <= kStagesPerChapter;
  return exists ? stored : StagePlace{};
}

void StagePlace::MakeActive() const {
  SecureStore::SetInt(keys::kActiveChapter, chapter);
  SecureStore::SetInt(keys::kActiveStage, stage);
}

int LastStageUnlocked(int chapter) {
  return SecureStore::GetInt(keys::LastStageUnlocked(chapter), 1);
}

std::string StoryStageData::Id() const { return keys::StageId(chapterNum, stageNum); }

// With 4 as the newest stage, 1 to 3 are cleared and 4 is not.
bool StoryStageData::StageComplected() const { return stageNum < LastStageUnlocked(chapterNum); }

bool StoryStageData::TimeTaskComplected() const {
  return SecureStore::GetBool(keys::TimeTaskComplected(Id()));
}

bool StoryStageData::HealthTaskComplected() const {
  return SecureStore::GetBool(keys::HealthTaskComplected(Id()));
}

StageReward StoryStageData::Reward() const {
  // 100 experience become 12.5 and 25 gold become 12, as the integer division drops the half. The
  // gems stay whole, so whoever pays them must check StageComplected.
  if (StageComplected()) return {xP * kReplayExperience, goldReward / 2, gemReward};
  return {xP, goldReward, gemReward};
}

}  // namespace brumax
