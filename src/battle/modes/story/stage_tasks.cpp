/*
 * Fills the task rows from values the caller has already looked up: its own flag switches each
 * star on or off, so a panel reused for another stage keeps no star of the last one.
 */
#include "battle/modes/story/stage_tasks.h"

#include "engine/core/number_text.h"
#include "engine/ui/ui_text.h"

namespace brumax {

void StageTasks::SetTask(float timeRequired, bool timeTaskComplected,
                         float healthPercentageRequired, bool healthTaskComplected,
                         bool stageComplected) const {
  timeTaskStar->SetActive(timeTaskComplected);
  timeTaskDisplay->text =
      "Clear stage within the time limit of " + NumberText(timeRequired) + " seconds.";
  healthTaskStar->SetActive(healthTaskComplected);
  healthTaskDisplay->text =
      "Clear stage with " + NumberText(healthPercentageRequired) + "% HP reaming.";
  complectionStar->SetActive(stageComplected);
}

}  // namespace brumax
