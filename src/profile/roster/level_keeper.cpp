/*
 * Adds experience to the running total and, once that reaches MaxExp, carries the surplus into a
 * new level with a higher threshold and a delayed notice.
 */
#include "profile/roster/level_keeper.h"

#include <limits>

#include "engine/core/game_object.h"
#include "engine/ui/ui_text.h"

namespace brumax {

constexpr float kNoticeDelay = 1;

void LevelKeeper::GetExp(float value) {
  const float total = Exp + value;
  if (total < MaxExp) {
    Exp = total;
    return;
  }
  // Set before NewLevel, which makes it Exp: 150 of 200 plus 80 leaves 30 towards 300.
  extraExp = total - MaxExp;
  NewLevel(NextMax);
}

void LevelKeeper::NewLevel(float NextMaxEP) {
  Level += Level < std::numeric_limits<int>::max();  // a stored level may stand at the top
  Exp = extraExp;
  MaxExp += NextMaxEP;
  Invoke("NewLevelNotification", kNoticeDelay);
}

void LevelKeeper::NewLevelNotification() {
  if (newlevelText) newlevelText->text = std::to_string(Level);
  if (newLevelNotification) newLevelNotification->SetActive(true);
}

}  // namespace brumax
