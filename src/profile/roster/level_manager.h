// The profile's player level. Story stages feed it, and every gain is stored.
#pragma once

#include "profile/roster/level_keeper.h"

namespace brumax {

class LevelManager : public LevelKeeper {
 public:
  static constexpr int kFirstLevel = 1;
  static constexpr float kFirstMaxExp = 200;
  static Ref<LevelManager> Instance() { return instance; }

  // What a new level refills the older energy balance to, unless a maximum is stored.
  int maxEnergy = 20;

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

  void GetExp(float value) override;
  void NewLevelNotification() override;
  void SaveLevelStats() const;

 private:
  static inline Ref<LevelManager> instance;
};

}  // namespace brumax
