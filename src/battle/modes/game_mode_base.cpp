/*
 * Creation spawns the chosen monster, subscribes this mode to its combat, health and respawn
 * events, and starts the intro. From then on those events drive the mode: hits, heals and a ready
 * special become floating texts, and a death also starts the `GameOver` routine.
 */
#include "battle/modes/game_mode_base.h"

#include "battle/modes/effects/fight_texts.h"
#include "battle/modes/spawning/monster_spawning.h"
#include "profile/services/google_play_achivement.h"

namespace brumax {

void GameModeBase::OnCreate() {
  // Set before the spawn, so that code running during it can already reach the mode through
  // `Instance`.
  instance = this;
  SpawnCharacter();
}

void GameModeBase::SpawnCharacter() {
  selectedCharacterSO = ChosenCharacter(characters, debugCharacterIndex);
  playerController = SpawnAtMarker(*selectedCharacterSO);

  CharacterCombatController& combat = playerController->GetCharacterCombatController();
  // Most of these handlers are virtual, and a pointer to a virtual member calls the override. A
  // derived mode therefore only overrides a handler; subscribing again would run it twice.
  combat.OnSpecialAttackAmountChanged.Add(this, &GameModeBase::OnSpecialAttackAmountChanged);
  combat.OnSpecialAttackReady.Add(this, &GameModeBase::OnSpecialAttackReady);
  HealthController& health = playerController->GetHealthController();
  health.OnHealthChanged.Add(this, &GameModeBase::OnHealthChanged);
  health.OnHit.Add(this, &GameModeBase::OnPlayerHit);
  health.OnHeal.Add(this, &GameModeBase::OnPlayerHeal);
  health.OnDie.Add(this, &GameModeBase::OnPlayerDead);
  playerController->OnPlayerRespawn.Add(this, &GameModeBase::OnPlayerRespawned);

  // The intro plays on the monster's own animator, so this has to come after the spawn.
  const Ref<Animator> animator = playerController->gameObject.GetComponentInChildren<Animator>();
  introCutscene->Play(*animator, selectedCharacterSO->introAnimClip);
}

void GameModeBase::RespawnPlayer() { StartRoutine(playerController->Respawn()); }

void GameModeBase::OnSpecialAttackReady(bool status) {
  // The event also reports when the special stops being ready, which shows nothing.
  if (!status) return;
  ShowSpecialReady(playerController->transform);
  GooglePlayAchivement::Instance()->UnlockAngryKingAchievement();
}

void GameModeBase::OnPlayerHit(DamageInfo damageInfo) {
  ShowHurt(playerController->transform, damageInfo);
}

void GameModeBase::OnPlayerHeal(int amount) { ShowHeal(playerController->transform, amount); }

void GameModeBase::OnPlayerDead(DamageInfo damageInfo) {
  ShowHurt(playerController->transform, damageInfo);
  StartRoutine(GameOver());
}

// Only waits out the delay; an override can await this one before doing more.
Routine GameModeBase::GameOver() { co_await Seconds(gameOverDelay); }

}  // namespace brumax
