// An avatar's health, kept on both copies. Whichever client sees a blow land has both apply it; the
// owner's copy then plays the death and tells the match.
#pragma once

#include "engine/core/template.h"
#include "engine/rooms/views/network_view.h"

namespace brumax {

class Animator;
class BoxCollider;
class MP_Player;
class MP_PlayerMovement;
class ParticleSystem;

class MP_PlayerHealth : public Component {
 public:
  float maxHealth = 100, currentHealth = 100;
  bool isInvulnerable = false;
  Ref<ParticleSystem> hitEffect;
  Template DamgePopUp;
  Vec3 offset, randomIntensity;
  Ref<Animator> anim;
  // Unused.
  Ref<BoxCollider> bc;
  // On both copies, for the look and sound of it.
  Event<> OnHit, OnRevived;

  // Does nothing while this copy is invulnerable, dead, or was hit within the last second.
  void ReduceHealth(float amount);
  // For the owner's copy.
  void Revive();

  bool IsInvulnerable() const { return isInvulnerable; }
  void SetVulnerable(bool value) { isInvulnerable = value; }
  void EnableInVulnerable() { isInvulnerable = true; }
  void DisableInVulnerable() { isInvulnerable = false; }
  Routine KnockBack(float knockDownDuration, float knockDownPower, Ref<Transform> obj);

 private:
  void OnCreate() override;
  void OnFirstFrame() override { UpdateUI(); }
  void NetWorkReduceHealth(float amount);
  void StartSlowMo();
  void NetworkRevive();
  void UpdateUI();
  void ResetAnimTrigger(std::string_view trigger);
  void ShowDamagePop(float amount);
  Routine HitDelay();
  Routine Die();

  Ref<MP_Player> player;
  Ref<MP_PlayerMovement> movement;
  Ref<NetworkView> view;
  bool delay = false;
};

}  // namespace brumax
