// The three tasks of a stage with their stars, as the chapter map and the end panel list them.
#pragma once

#include "battle/modes/story/story_stage_data.h"
#include "engine/core/game_object.h"

namespace brumax {

class UiText;

struct StageTasks {
  Ref<GameObject> complectionStar, timeTaskStar, healthTaskStar;
  Ref<UiText> timeTaskDisplay, healthTaskDisplay;

  void SetTask(float timeRequired, bool timeTaskComplected, float healthPercentageRequired,
               bool healthTaskComplected, bool stageComplected) const;
};

}  // namespace brumax
