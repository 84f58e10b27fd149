/*
 * Throws a grenade and runs its fuse as one coroutine, from the landing to the release into the
 * pool. `SetUp` has to run at every spawn, because it clears the flag and shows the sprite that
 * the last blast left changed.
 */
#include "battle/enemies/bosses/grenade.h"

#include "battle/actors/attacks/impact.h"
#include "battle/common/ai_utility.h"
#include "engine/anim/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "toolkit/pool/object_pool_manager.h"

namespace brumax {
namespace {

constexpr float kSecondsToTick = 1, kLingerSeconds = 0.3f;

}  // namespace

void Grenade::SetUp(Vec2 force, float blastDamage) {
  _detonated = false;
  damage = blastDamage;
  sprite->SetActive(true);
  Ref(gameObject.GetComponent<RigidBody>())->AddForce(force);
}

void Grenade::OnCollisionEnter(const Collision& collision) {
  if (!_detonated && AIUtility::HasLayer(collision.collider, triggerMask)) StartRoutine(BurnFuse());
}

Routine Grenade::BurnFuse() {
  const Ref audioSource = gameObject.GetComponent<AudioSource>();
  // Set before the first wait, so that bounces while the fuse burns don't light a second one.
  _detonated = true;
  audioSource->PlayOneShot(landSound);
  co_await Seconds(kSecondsToTick);

  audioSource->PlayOneShot(TickSound);
  Ref(gameObject.GetComponent<ClipPlayer>())->Play();
  // With a `timer` of 1 the blast comes 1 + 1 = 2 seconds after landing.
  co_await Seconds(timer);

  const Collider* victim = Physics::OverlapCircle(transform.Position(), explosionRange, attackMask);
  // The cast drops the fraction: 12.7 hurts for 12.
  if (victim) Strike(*victim, {int(damage)});
  audioSource->PlayOneShot(explodeSound);
  sprite->SetActive(false);
  explosion->Play();
  OnExploded.Raise();
  co_await Seconds(kLingerSeconds);
  Return();
}

void Grenade::Return() { ObjectPoolManager::ReleaseObject(*this); }

}  // namespace brumax
