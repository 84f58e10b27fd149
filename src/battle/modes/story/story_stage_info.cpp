/*
 * Turns the first touch of the victory trigger into a rating: one star for arriving, one for time
 * and one for health. It saves the tasks met and hands the stars to StoryManager, which does the
 * rest.
 */
#include "battle/modes/story/story_stage_info.h"

#include "battle/actors/player_controller.h"
#include "battle/common/universal_trigger.h"
#include "battle/modes/story/story_manager.h"
#include "battle/modes/story/timer.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"

namespace brumax {

void StoryStageInfo::OnFirstFrame() {
  victoryTrigger->OnPlayerEnterTrigger.Add(this, &StoryStageInfo::PlayerEnter);
  stageID = stageData.Id();
}

void StoryStageInfo::PlayerEnter(Component&) {
  // One run is paid once, even if the trigger is entered again.
  victoryTrigger->OnPlayerEnterTrigger.RemoveAll(this);
  const float health = PlayerController::Instance()->GetHealthController().GetNormalisedHealth();
  const bool inTime = stageData.timeRequired >= float(Timer::Instance()->secondsLeft);
  // Health is a fraction and the task a percentage: 0.8 becomes 80 and meets a task of 75.
  const bool inHealth = stageData.healthPercentageRequired <= health * 100;
  // The flags are only ever set, so a slower replay doesn't lose a task. They are saved before
  // StageComplected, whose end panel reads them back.
  if (inTime) SecureStore::SetBool(keys::TimeTaskComplected(stageID), true);
  if (inHealth) SecureStore::SetBool(keys::HealthTaskComplected(stageID), true);
  StoryManager::Instance()->StageComplected(1 + inTime + inHealth);
}

}  // namespace brumax
