#include "battle/modes/game_mode_base.h"

#include "battle/hud/pop_up_text_manager.h"
#include "battle/modes/spawning/monster_spawning.h"
#include "profile/services/google_play_achivement.h"

namespace brumax {
namespace {

constexpr Color kSpecialColor{1, 0, 1, 1};
constexpr Color kHitColor{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kCriticalColor{1, 0, 0, 1};
constexpr Color kHealColor{0, 1, 0, 1};

void ShowText(Transform& where, const std::string& text, Color color) {
  PopUpTextManager::Instance()->PopUpTextAtTransfrom(where, {}, text, color, false);
}

}  // namespace

void GameModeBase::OnCreate() {
  instance = this;
  SpawnCharacter();
}

void GameModeBase::SpawnCharacter() {
  selectedCharacterSO = ChosenCharacter(characters, debugCharacterIndex);
  playerController = SpawnAtMarker(*selectedCharacterSO);

  CharacterCombatController& combat = playerController->GetCharacterCombatController();
  combat.OnSpecialAttackAmountChanged.Add(this, &GameModeBase::OnSpecialAttackAmountChanged);
  combat.OnSpecialAttackReady.Add(this, &GameModeBase::OnSpecialAttackReady);
  HealthController& health = playerController->GetHealthController();
  health.OnHealthChanged.Add(this, &GameModeBase::OnHealthChanged);
  health.OnHit.Add(this, &GameModeBase::OnPlayerHit);
  health.OnHeal.Add(this, &GameModeBase::OnPlayerHeal);
  health.OnDie.Add(this, &GameModeBase::OnPlayerDead);
  playerController->OnPlayerRespawn.Add(this, &GameModeBase::OnPlayerRespawned);

  const Ref<Animator> animator = playerController->gameObject.GetComponentInChildren<Animator>();
  introCutscene->Play(*animator, selectedCharacterSO->introAnimClip);
}

void GameModeBase::RespawnPlayer() { StartRoutine(playerController->Respawn()); }

void GameModeBase::ShowDamage(Transform& where, DamageInfo damageInfo) {
  ShowText(where, fmt::format("-{}", damageInfo.damage),
           damageInfo.critical ? kCriticalColor : kHitColor);
}

void GameModeBase::OnSpecialAttackReady(bool status) {
  if (!status) return;
  ShowText(playerController->transform, "Special Ready", kSpecialColor);
  GooglePlayAchivement::Instance()->UnlockAngryKingAchievement();
}

void GameModeBase::OnPlayerHit(DamageInfo damageInfo) {
  ShowDamage(playerController->transform, damageInfo);
}

void GameModeBase::OnPlayerHeal(int amount) {
  ShowText(playerController->transform, fmt::format("+{}", amount), kHealColor);
}

void GameModeBase::OnPlayerDead(DamageInfo damageInfo) {
  ShowDamage(playerController->transform, damageInfo);
  StartRoutine(GameOver());
}

Routine GameModeBase::GameOver() { co_await Seconds(gameOverDelay); }

}  // namespace brumax
