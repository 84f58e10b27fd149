// The root of the player's monster in single play, and the way the rest of the battle finds it. It
// wires input, movement, animation, combat and health together.
#pragma once

#include "battle/actors/character_animation_controller.h"
#include "battle/actors/character_combat_controller.h"
#include "battle/actors/character_movement_controller.h"
#include "battle/actors/health_controller.h"
#include "engine/audio/audio_clip.h"

namespace brumax {

class AudioSource;
class CharacterSO;
class ParticleSystem;
class RandomAudioPlayer;

class PlayerController : public Component {
 public:
  PlayerController();

  // The monster last created or activated.
  static Ref<PlayerController> Instance() { return instance; }
  // False too when there is none; enemies then stand still.
  static bool IsInPlay() { return instance && !instance->isDead; }

  Event<> OnPlayerRespawn;

  Ref<CharacterSO> characterSO;
  // What enemies chase and aim at: the monster's child `kTargetPointName`. Enemies reach it only
  // through `GetTargetPoint` or `TargetPointOf`.
  static constexpr const char* kTargetPointName = "PlayerPos";
  Ref<Transform> targetPoint;
  Vec3 spawnOffset;
  Ref<ParticleSystem> healingEffect, goldEffect, respawnEffect, hitParticle;
  AudioClip healSound, coinSound;

  Ref<CharacterSO> GetCharacterSO() const;
  Ref<Transform> GetTargetPoint() const { return targetPoint; }
  // That of `monster`, the root of a monster.
  static Transform& TargetPointOf(const GameObject& monster) {
    return *Ref(Ref(monster.GetComponent<PlayerController>())->targetPoint);
  }
  Vec3 GetSpawnOffset() const { return spawnOffset; }
  // The parts are there from the monster's creation.
  CharacterCombatController& GetCharacterCombatController() const {
    return *characterCombatController;
  }
  CharacterAnimationController& GetCharacterAnimationController() const {
    return *characterAnimationController;
  }
  CharacterMovementController& GetCharacterMovementController() const {
    return *characterMovementController;
  }
  HealthController& GetHealthController() const { return *healthController; }
  bool IsDead() const { return isDead; }

  // Full health and five seconds of invulnerability.
  Routine Respawn();
  void PushForward();
  void PlayGoldVfx();
  void ToggleMovement(bool status);
  void SwitchCharacter() { characterCombatController->SetSpecialAttackReady(false); }
  void MakeVulnerable() { healthController->isInvulnerable = false; }
  void DisableInVulnerable() { healthController->isInvulnerable = false; }
  void EnableInVulnerable() { healthController->isInvulnerable = true; }
  void SetAllChildZ();
  // Called as the animations of the two attacks begin.
  void NormalAttackSuccessFul() { characterCombatController->NormalAttackSuccessFul(); }
  void SpecialAttackSuccessFul();

  void OnCreate() override;
  void OnEnable() override { instance = this; }
  void OnFirstFrame() override;

 private:
  void WireParts();
  void Revive();
  void NormalAttack();
  void SpecialAttack();
  void ShowPain();
  void OnHit(DamageInfo info);
  void OnHeal(int amount);
  void OnDie(DamageInfo info);

  static inline Ref<PlayerController> instance;

  Ref<CharacterCombatController> characterCombatController;
  Ref<CharacterAnimationController> characterAnimationController;
  Ref<CharacterMovementController> characterMovementController;
  Ref<HealthController> healthController;
  Ref<AudioSource> audioSource;
  Ref<RandomAudioPlayer> randomAudioPlayer;
  bool isDead = false;
  InputActions inputActions;
};

}  // namespace brumax
