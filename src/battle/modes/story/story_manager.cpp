/*
 * Runs one stage of the story scene, from the stored place to the end panel. On creation it picks
 * the active stage and switches it on; when that stage is won, it calls StageComplected with the
 * stars earned. That call pays the reward, saves the stars and unlocks what follows, then leaves a
 * routine to reveal the panel step by step. The panel's buttons pay energy and load a scene, whose
 * manager starts again from the store.
 */
#include "battle/modes/story/story_manager.h"

#include "engine/core/number_text.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_text.h"
#include "profile/economy/currency_manager.h"
#include "profile/menus/scene_indexes.h"
#include "profile/roster/level_manager.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"
#include "profile/services/ads.h"

namespace brumax {
namespace {

constexpr float kBeatSeconds = 0.5f, kBeforeButtonsSeconds = 1;

// Takes the whole cost or nothing: a balance of 5 refuses a cost of 6 and stays 5, while a cost of
// 5 leaves 0.
bool PayEnergy(int cost) {
  const int balance = SecureStore::GetInt(keys::kCurrentEnergy);
  if (balance < cost) return false;
  SecureStore::SetInt(keys::kCurrentEnergy, balance - cost);
  return true;
}

void UnlockStage(int chapter, int stage) {
  SecureStore::SetBool(keys::StageIsUnlocked(keys::StageId(chapter, stage)), true);
}

}  // namespace

void StoryManager::OnCreate() {
  instance = this;
  const StagePlace active = StagePlace::Active(chapterCount);
  chapterNum = active.chapter;
  stageNum = active.stage;
  lastStageUnlocked = LastStageUnlocked(chapterNum);
  activeStoryID = keys::StageId(chapterNum, stageNum);

  // Active yields a stage from 1 to kStagesPerChapter, so the index is within the array.
  StoryStageInfo& stage = *stages[stageNum - 1];
  stage.gameObject.SetActive(true);
  currentWordlBoundary = stage.worldBoundary;
  introStageNameDisplay->text = StageName();
}

std::string StoryManager::StageName() const {
  return fmt::format("Chapter: {} - {}", chapterNum, stageNum);
}

// The reward has to come before Unlock. Reward and the gem check read the stored newest stage, and
// once Unlock has moved that past this stage, a first clear would be paid as a replay.
void StoryManager::StageComplected(int starAmount) {
  stageNameDisplay->text = StageName();
  SetEnergyUi();
  GiveReward();
  const std::string bestStars = keys::StageStars(activeStoryID);
  // The stored best never goes down: a run of 1 star leaves a stored 3 alone.
  if (starAmount >= SecureStore::GetInt(bestStars)) SecureStore::SetInt(bestStars, starAmount);
  Unlock();
  StartRoutine(EndSequence(starAmount));
}

// The next chapter is not in this scene, so its first stage goes for the price of this one.
int StoryManager::NextStageEnergy() const {
  return (IsLastOfChapter() ? Data() : stages[stageNum]->stageData).energyNeeded;
}

void StoryManager::SetEnergyUi() {
  currentStageEnergyDisplay->text = std::to_string(Data().energyNeeded);
  if (IsLastOfChapter()) return nextButton->SetActive(false);
  nextStageEnergyDisplay->text = std::to_string(NextStageEnergy());
}

void StoryManager::GiveReward() {
  const StageReward reward = Data().Reward();
  xPRewardDisplay->text = NumberText(reward.xP);
  LevelManager::Instance()->GetExp(reward.xP);
  goldRewardDisplay->text = std::to_string(reward.gold);
  CurrencyManager::Instance()->AddGold(float(reward.gold));
  // Reward names the gems for a replay too, so they are held back here.
  if (Data().StageComplected()) {
    gemRewardDisplay->text = "Collected";
  } else {
    gemRewardDisplay->text = std::to_string(reward.gems);
    CurrencyManager::Instance()->AddGem(float(reward.gems));
  }
}

void StoryManager::Unlock() {
  // Replaying stage 3 while stage 7 is the newest must not write 4 over the 7. The last stage
  // writes 11, a number no stage has, which makes stage 10 count as cleared.
  if (IsLastOfChapter() || stageNum >= lastStageUnlocked) {
    SecureStore::SetInt(keys::LastStageUnlocked(chapterNum), stageNum + 1);
  }
  if (!IsLastOfChapter()) return UnlockStage(chapterNum, stageNum + 1);
  if (!unlockNextChapter) return;
  const int next = chapterNum + 1;
  UnlockStage(next, 1);
  // The maximum keeps the progress in the next chapter when this chapter's last stage is replayed:
  // a stored 6 stays 6.
  SecureStore::SetInt(keys::LastStageUnlocked(next), std::max(LastStageUnlocked(next), 1));
}

Routine StoryManager::EndSequence(int starAmount) {
  endUI->SetActive(true);
  co_await Seconds(kBeatSeconds);
  const StoryStageData& data = Data();
  // Unlock has already run, so StageComplected is true here even on a first clear. The task flags
  // come from the store and may date from an earlier run, unlike starAmount.
  SetTask(data.timeRequired, data.TimeTaskComplected(), data.healthPercentageRequired,
          data.HealthTaskComplected(), data.StageComplected());
  for (int i = 0; i < starAmount; ++i) {
    stars.at(i)->SetActive(true);
    co_await Seconds(kBeatSeconds);
  }
  co_await Seconds(kBeforeButtonsSeconds);
  if (Ads::Instance()) Ads::Instance()->StandardAd();
  buttonsHolder->SetActive(true);
}

void StoryManager::SetTask(float timeRequired, bool timeTaskComplected,
                           float healthPercentageRequired, bool healthTaskComplected,
                           bool stageComplected) const {
  StageTasks::SetTask(timeRequired, timeTaskComplected, healthPercentageRequired,
                      healthTaskComplected, stageComplected);
  taskHolder->SetActive(true);
}

void StoryManager::LoadNextStage() {
  // Paid first: after a refusal, a replay still has to be of this stage.
  if (!PayEnergy(NextStageEnergy())) return;
  const StagePlace next =
      IsLastOfChapter() ? StagePlace{chapterNum + 1, 1} : StagePlace{chapterNum, stageNum + 1};
  // Stored before loading, as the new scene's manager reads it on creation; a chapter beyond its
  // chapterCount falls back to the very first stage.
  next.MakeActive();
  Scenes::Load(int(SceneIndexes::Story));
}

void StoryManager::ReplayStage() {
  if (!PayEnergy(Data().energyNeeded)) return;
  Time::SetScale(1);
  Scenes::Load(Scenes::ActiveIndex());
}

}  // namespace brumax
