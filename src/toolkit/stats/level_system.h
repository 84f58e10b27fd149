// Turns experience into levels. The curve's value at a level is what it takes to reach that level
// from the one below; levelling stops where that is 0 or less.
#pragma once

#include <utility>

#include "engine/core/event.h"
#include "toolkit/stats/custom_animation_curve.h"

namespace brumax::Tamsel::StatManagement {

class LevelSystem {
 public:
  struct ExpIncreaseResponse {
    int numberOfLevelsGained = 0, currentLevel = 0;
    float normalizedExp = 0;
  };

  LevelSystem(int currenLevel, float currentExp, CustomAnimationCurve levelCurve)
      : levelCurve(std::move(levelCurve)), currentLevel(currenLevel), currentExp(currentExp) {}

  // On every change of experience, also when no level was gained.
  Event<ExpIncreaseResponse> OnLevelUp;

  const CustomAnimationCurve& LevelCurve() const { return levelCurve; }
  int CurrentLevel() const { return currentLevel; }
  // Within the current level.
  float CurrentExp() const { return currentExp; }
  float GetNormalizedExp() const { return currentExp / GetExpForNextLevel(currentLevel); }

  float GetExpForNextLevel(int level) const { return float(GetExpForLevel(level + 1)); }
  int GetExpForLevel(int level) const { return levelCurve.GetCurrentValueInt(float(level)); }
  int TotalExpAccumulated(int level) const { return levelCurve.GetTotalValue(level); }

  void SetExp(float exp);
  void AddExp(float exp) { SetExp(currentExp + exp); }
  // The levels and the normalised experience that `AddExp` would lead to.
  std::pair<int, float> GetNumberOfLevelsGained(float extraExp) const;

 private:
  // Takes from `exp` what each further level needs, and returns how many it paid for.
  int Spend(float& exp) const;

  CustomAnimationCurve levelCurve;
  int currentLevel;
  float currentExp;
};

}  // namespace brumax::Tamsel::StatManagement
