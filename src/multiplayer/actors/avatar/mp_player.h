// The core of a player's monster in a match: attack input, the special and its charge, and the
// switches of its two damage zones. Only the owner's copy reads input.
#pragma once

#include <optional>

#include "battle/actors/input_actions.h"
#include "engine/audio/audio_clip.h"
#include "engine/rooms/views/network_view.h"

namespace brumax {

class Animator;
class MP_PlayerHealth;
class MP_PlayerMovement;
class MP_Stamina;
class ParticleSystem;
struct Sprite;

class MP_Player : public Component {
 public:
  enum class PlayerType { Bramok, Zorvath, Mechazorvath };

  PlayerType player = PlayerType::Bramok;
  // The stored damage of this kind. Blows deal their zones' own.
  float damage = 0;
  // A critical blow deals from 1 to `criticalDamage` - 1 more.
  int criticalDamage = 0;
  float criticalChance = 0;
  // Each strikes when it is shown.
  Ref<GameObject> damageZone, specialDamageZone;
  // Seconds to charge.
  float specialAttackDuration = 10;
  bool specialAttackReady = false;
  Ref<ParticleSystem> goldEffect;
  AudioClip coinSound;
  bool isDead = false;
  Ref<Animator> animator;
  // What enemies walk to and the camera follows.
  Ref<Transform> midPoint;
  // Unused.
  Ref<ParticleSystem> healingEffect;
  AudioClip hurtSound, healSound;
  const Sprite *bramokImage = nullptr, *zorvathImage = nullptr;
  Ref<GameObject> playerUI, gameOverUI;

  bool IsAlive() const { return !isDead; }
  Ref<Transform> Midpoint() const { return midPoint; }

  void NormalAttack();
  void SpecialAttackPowerUp();
  void SpecialAttack();
  // From 0 to 1.
  void SetSpecialAttackBar(float duration);
  void SetSpecialAttackBarStatus(bool status);
  void EnableDamage() { damageZone->SetActive(true); }
  void DisableDamage() { damageZone->SetActive(false); }
  void EnableSpecialDamage() { specialDamageZone->SetActive(true); }
  void DisableSpecialDamage() { specialDamageZone->SetActive(false); }
  void MakeVulnerable();
  void PlayGoldVfx();
  void ScreenShake(float duration);
  void ToggleFriendlyAttack(bool state);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  Ref<NetworkView> view;
  Ref<MP_PlayerMovement> movement;
  Ref<MP_Stamina> stamina;
  Ref<MP_PlayerHealth> health;
  // The owner's copy only.
  std::optional<InputActions> inputActions;
};

}  // namespace brumax
