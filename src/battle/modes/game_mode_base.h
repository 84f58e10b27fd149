// What the survival and arcade drivers share: it brings the selected monster into the scene, shows
// what happens to it in floating texts, and waits out its death.
#pragma once

#include "battle/actors/player_controller.h"
#include "battle/modes/spawning/into_timeline_handler.h"
#include "profile/roster/character_so.h"

namespace brumax {

// Spawns the monster at creation, so build it after the scene's `SpawnPointManager`.
class GameModeBase : public Component {
 public:
  static Ref<GameModeBase> Instance() { return instance; }

  virtual void RespawnPlayer();

  Ref<IntoTimelineHandler> introCutscene;
  float gameOverDelay = 2;
  // Used only when there is no roster.
  Roster characters;
  int debugCharacterIndex = 0;

 protected:
  void OnCreate() override;
  virtual void SpawnCharacter();
  virtual void OnSpecialAttackAmountChanged(float /*value*/) {}
  virtual void OnSpecialAttackReady(bool status);
  virtual void OnHealthChanged(IHealth& /*health*/) {}
  virtual void OnPlayerHit(DamageInfo damageInfo);
  virtual void OnPlayerHeal(int amount);
  virtual void OnPlayerDead(DamageInfo damageInfo);
  virtual Routine GameOver();
  virtual void OnPlayerRespawned() {}

  Ref<CharacterSO> selectedCharacterSO;
  Ref<PlayerController> playerController;

 private:
  static inline Ref<GameModeBase> instance;
};

}  // namespace brumax
