// The actor on a boss. It reaches whichever AI is beside it through two small interfaces. A boss
// stays in its scene; call `OnGet` before activating it, each time it is brought in.
#pragma once

#include "battle/enemies/enemy_base.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/layer_mask.h"

namespace brumax {

class IActiveBossAI {
 public:
  // The intro is over.
  virtual void ActiveBossAI() = 0;

 protected:
  ~IActiveBossAI() = default;
};

class IStunBoss {
 public:
  virtual void StunBoss() = 0;

 protected:
  ~IStunBoss() = default;
};

// Does nothing in a scene without a `MusicManager`.
void PlayBossMusic(AudioClip music, bool loop);

class Boss : public EnemyBase {
 public:
  Boss();

  // Set by the AI. A stunned boss doesn't flinch.
  bool isStuned = false;
  // Replaces the music.
  AudioClip deathSound;

  const BossData& Data() const { return dynamic_cast<const BossData&>(EnemySO()); }
  bool Is(BossType type) const { return Data().boss == type; }
  bool HasHealthLeft() { return GetHealthController().GetCurrentHealth() > 0; }

  void SetBossHealth(float health) { GetHealthController().SetMaxHealth(int(health)); }
  void ActivateBoss();
  void StunBoss();
  void isInvulnerable(int status) { GetHealthController().isInvulnerable = status == 1; }
  void EnableInVulnerable() { isInvulnerable(1); }
  void DisableInVulnerable() { isInvulnerable(0); }
  void ScreenShake(float duration);

  // For its AI: down for `seconds`, and up again unless it has died meanwhile.
  Routine FallAndRise(float seconds, Ref<GameObject> stars);
  // For its AI: hurts what `area` covers, and roars over whatever that kills.
  void StrikeArea(const Collider& area, LayerMask mask, int maxHit, DamageInfo hit);

  void OnGet() override;

 private:
  void OnHit(DamageInfo info) override;
  void OnHitWhileInvulnerable(DamageInfo info) override;
  void OnDie(DamageInfo info) override;
};

}  // namespace brumax
