#include "toolkit/stats/level_system.h"

namespace brumax::Tamsel::StatManagement {

void LevelSystem::SetExp(float exp) {
  currentExp = exp;
  const int gained = Spend(currentExp);
  currentLevel += gained;
  OnLevelUp.Raise({gained, currentLevel, GetNormalizedExp()});
}

std::pair<int, float> LevelSystem::GetNumberOfLevelsGained(float extraExp) const {
  float exp = currentExp + extraExp;
  const int gained = Spend(exp);
  return {gained, exp / GetExpForNextLevel(currentLevel + gained)};
}

int LevelSystem::Spend(float& exp) const {
  for (int gained = 0;; ++gained) {
    const float need = GetExpForNextLevel(currentLevel + gained), left = exp - need;
    // A need that takes nothing away (it is 0 or less, or lost in rounding) would level for ever.
    if (!(left >= 0 && left < exp)) return gained;
    exp = left;
  }
}

}  // namespace brumax::Tamsel::StatManagement
