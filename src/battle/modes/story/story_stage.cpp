/*
 * Shows a stage's saved progress on its map button and starts the stage from there. SetUp reads
 * the store once, on the first frame. Opening the info fills the one pop-up that the buttons share
 * through ChapterManager and points its start button at this stage, so that LoadStage runs for the
 * stage opened last.
 */
#include "battle/modes/story/story_stage.h"

#include "battle/modes/story/chapter_manager.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/ui_text.h"
#include "profile/economy/dialogs.h"
#include "profile/menus/loading_screen.h"
#include "profile/rewards/energy_handler.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"

namespace brumax {

void StoryStage::SetUp() {
  ID = stageData.Id();
  totalStars = SecureStore::GetInt(keys::StageStars(ID));
  unlocked = SecureStore::GetBool(keys::StageIsUnlocked(ID));
  // Either the saved flag or the stage's own data opens it, so a stage open from the start needs
  // no entry in the store.
  if (unlocked || stageData.isUnlocked) {
    // Once the chapter is cleared, the stored number is one past its last stage and no button gets
    // the focus.
    focusImage->SetActive(stageData.stageNum == LastStageUnlocked(stageData.chapterNum));
  } else {
    Ref(gameObject.GetComponent<UiButton>())->interactable = false;
    lockImage->SetActive(true);
  }
  stageDisplay->text = std::to_string(stageData.stageNum);
  // With totalStars at 2, the stars at 0 and 1 show and the one at 2 stays hidden.
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < totalStars);
}

void StoryStage::OpenStageInfoUI() {
  ChapterManager& popup = *ChapterManager::Instance();
  const bool cleared = stageData.StageComplected();
  popup.stageInfoUI->SetActive(true);
  popup.stageDisplay->text =
      fmt::format("Chapter {} - Stage {}", stageData.chapterNum, stageData.stageNum);
  popup.energyDisplay->text = std::to_string(stageData.energyNeeded);
  popup.SetTask(stageData.timeRequired, stageData.TimeTaskComplected(),
                stageData.healthPercentageRequired, stageData.HealthTaskComplected(), cleared);
  const StageReward reward = stageData.Reward();
  popup.SetUpReward(reward.xP, reward.gold, reward.gems, cleared);
  // Without this, the start button would also load the stages opened before.
  popup.StartButton->onClick.Clear();
  popup.StartButton->onClick.Add(this, &StoryStage::LoadStage);
}

void StoryStage::LoadStage() {
  // The story scene learns which stage to play only from this stored place, so it has to be
  // written before the scene loads.
  StagePlace{stageData.chapterNum, stageData.stageNum}.MakeActive();
  if (!EnergyHandler::Instance()->UseEnergy(stageData.energyNeeded)) {
    return NotEnoughEnergy(stageData.energyNeeded);
  }
  LoadingScreen::Instance()->LoadScene(SceneIndexes::Story);
}

void StoryStage::NotEnoughEnergy(int cost) {
  // A cost of 10 with 7 left reports 3.
  const int shortfall = cost - EnergyHandler::Instance()->GetCurrentEnergy();
  FailedWindow::Instance()->Open(FailedWindow::Currency::Energy, float(shortfall));
}

}  // namespace brumax
