// The rule by which experience becomes levels, which the two keepers of a level share.
#pragma once

#include "engine/core/component.h"

namespace brumax {

class UiText;

class LevelKeeper : public Component {
 public:
  LevelKeeper() { Expose("NewLevelNotification", &LevelKeeper::NewLevelNotification); }

  int Level = 0;
  float Exp = 0, MaxExp = 0;
  // How much more experience each level needs than the one before.
  float NextMax = 100;
  Ref<GameObject> newLevelNotification;
  Ref<UiText> newlevelText;

  // Gains at most one level; what is left over waits for the next gain.
  virtual void GetExp(float value);
  virtual void NewLevel(float NextMaxEP);
  // Follows a second after a new level.
  virtual void NewLevelNotification();

 private:
  float extraExp = 0;
};

}  // namespace brumax
