// The moments that would earn an achievement. The game calls each hook at its moment, several of
// them on every kill; none reports to the platform.
#pragma once

#include "engine/core/component.h"

namespace brumax {

class GooglePlayAchivement : public Component {
 public:
  static Ref<GooglePlayAchivement> Instance() { return instance; }

  // The platform's ids, from services.json.
  std::string FirstBlood, FirstJump, MonsterNeedsArest, StrongerTogether, SpinforFortune,
      MonsterSlayer, MonsterPredator, KingSlayer, AngryKing, UndefeatedFighter;

  GooglePlayAchivement();
  void OnCreate() override { instance = this; }

  void UnlockFirstBloodAchievement() { Reached(FirstBlood); }
  void UnlockFirstJumpchievement() { Reached(FirstJump); }
  void UnlockMonsterNeedsArestAchievement() { Reached(MonsterNeedsArest); }
  void UnlockStrongerTogetherAchievement() { Reached(StrongerTogether); }
  void UnlockSpinforFortuneAchievement() { Reached(SpinforFortune); }
  void UnlockMonsterSlayerAchievement() { Reached(MonsterSlayer); }
  void UnlockMonsterPredatorAchievement() { Reached(MonsterPredator); }
  void UnlockKingSlayerAchievement() { Reached(KingSlayer); }
  void UnlockAngryKingAchievement() { Reached(AngryKing); }
  void UnlockUndefeatedFigherAchievement() { Reached(UndefeatedFighter); }

  // Raised with the achievement's id while the player is signed in.
  Event<const std::string&> OnReached;

 private:
  void Reached(const std::string& id) const;

  static inline Ref<GooglePlayAchivement> instance;
};

}  // namespace brumax
