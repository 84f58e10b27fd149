/*
 * Turns hits, death and animation events into animator triggers, sounds and stuns. A special hit
 * goes through StunBoss to the AI's IStunBoss, and BaseBossAI in turn runs FallAndRise here, so
 * the AI owns its state and this class the isStuned flag. An AI that lacks an interface is simply
 * not called: DragonBossAI has no IStunBoss, so special hits don't knock it down.
 */
#include "battle/enemies/bosses/boss.h"

#include "battle/actors/attacks/impact.h"
#include "battle/common/music_manager.h"
#include "battle/common/random_audio_player.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"

namespace brumax {
namespace {

// An index into audioGroups, looked up with at(), so a boss needs at least two groups.
constexpr int kPainSounds = 1;
constexpr int kHitsPerFlinch = 3;
constexpr float kShakeIntensity = 0.5f;

}  // namespace

void PlayBossMusic(AudioClip music, bool loop) {
  if (const auto manager = MusicManager::Instance()) manager->ChangeMusic(music, loop);
}

Boss::Boss() {
  enemyType = EnemyType::Boss;
  Expose("ActivateBoss", &Boss::ActivateBoss);
  Expose("StunBoss", &Boss::StunBoss);
  Expose("isInvulnerable", &Boss::isInvulnerable);
  Expose("EnableInVulnerable", &Boss::EnableInVulnerable);
  Expose("DisableInVulnerable", &Boss::DisableInVulnerable);
  Expose("ScreenShake", &Boss::ScreenShake);
}

void Boss::OnGet() {
  // May be left over from a death while stunned, and would stop the boss from flinching.
  isStuned = false;
  EnemyBase::OnGet();
  Part<Collider>().SetEnabled(true);
}

void Boss::OnHit(DamageInfo info) {
  EnemyBase::OnHit(info);
  Part<RandomAudioPlayer>().PlayGroupSfx(kPainSounds);
  if (info.damageType == DamageType::Special) return StunBoss();
  if (!Is(BossType::HollowMech) && !isStuned && Random::Range(0, kHitsPerFlinch) == 0) {
    Part<Animator>().SetTrigger("Hurt");
  }
}

void Boss::OnHitWhileInvulnerable(DamageInfo info) {
  // A special still stuns the Hollow Mech while it is invulnerable; other bosses ignore it.
  if (info.damageType == DamageType::Special && Is(BossType::HollowMech)) StunBoss();
}

void Boss::OnDie(DamageInfo info) {
  Part<BoxCollider>().SetEnabled(false);
  PlayBossMusic(deathSound, false);
  Part<Animator>().SetTrigger("Die");
  EnemyBase::OnDie(info);
}

void Boss::ActivateBoss() {
  if (auto* ai = gameObject.GetComponent<IActiveBossAI>()) ai->ActiveBossAI();
}

void Boss::StunBoss() {
  if (auto* ai = gameObject.GetComponent<IStunBoss>()) ai->StunBoss();
}

void Boss::ScreenShake(float duration) { ShakeScreen(kShakeIntensity, duration); }

Routine Boss::FallAndRise(float seconds, Ref<GameObject> stars) {
  Animator& animator = Part<Animator>();
  if (stars) stars->SetActive(true);
  isStuned = true;
  animator.SetTrigger("Disable");
  co_await Seconds(seconds);
  if (stars) stars->SetActive(false);
  // Leaves isStuned true, which tells the AI waiting on this routine that the boss hasn't risen.
  if (!HasHealthLeft()) co_return;
  animator.SetTrigger("Enable");
  co_await Seconds(animator.StateLength());
  isStuned = false;
}

void Boss::StrikeArea(const Collider& area, LayerMask mask, int maxHit, DamageInfo hit) {
  for (const Collider* target : CollidersIn(area, mask, maxHit)) {
    const IHealth* health = Strike(*target, hit);
    if (health && health->GetCurrentHealth() <= 0) Part<Animator>().SetTrigger("Roar");
  }
}

}  // namespace brumax
