/*
 * Writes a stage's rewards into their displays, and shows the gem reward only if the stage is not
 * marked as completed.
 */
#include "battle/modes/story/chapter_manager.h"

#include "engine/core/number_text.h"
#include "engine/ui/ui_text.h"

namespace brumax {

void ChapterManager::SetUpReward(float xP, int gold, int gem, bool stageComplected) {
  xPDisplay->text = NumberText(xP);
  goldDisplay->text = std::to_string(gold);
  gemDisplay->text = std::to_string(gem);
  gemReward->SetActive(!stageComplected);
}

}  // namespace brumax
