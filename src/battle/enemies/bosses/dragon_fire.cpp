/*
 * Drops a fireball straight down and bursts it on the first trigger that counts. The sprite's
 * active flag doubles as the state: while it is shown the ball can burst, and once it is hidden
 * the object only waits for its sound and particles before it returns to the pool.
 */
#include "battle/enemies/bosses/dragon_fire.h"

#include "battle/actors/attacks/impact.h"
#include "battle/layers.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "toolkit/pool/object_pool_manager.h"

namespace brumax {
namespace {

constexpr float kLingerSeconds = 2;

}  // namespace

void DragonFire::OnCreate() { impactOffset = particle->transform.LocalPosition(); }

void DragonFire::OnEnable() {
  sprite->SetActive(true);
  // Pinning the impact after a burst changes its local position, so a reused ball needs the stored
  // offset back.
  particle->transform.SetLocalPosition(impactOffset);
}

void DragonFire::OnFrame() {
  // Read before the move, because a child travels with its parent.
  const Vec3 impact = particle->transform.Position();
  transform.SetPosition(Vec3(transform.Position2D() - Vec2(0, moveSpeed * Time::Delta()), 0));
  if (!sprite->IsActive()) particle->transform.SetPosition(impact);
}

void DragonFire::OnTriggerEnter(Collider& other) {
  // One that has burst falls on unseen, and must not burst or burn again.
  if (!sprite->IsActive()) return;
  const std::string& tag = other.gameObject.tag;
  // A player for whom `Strike` returns false doesn't stop the ball, which falls on.
  if (tag == tags::kGround || (tag == tags::kPlayer && Strike(other, {int(damage)}))) Burst();
}

void DragonFire::Burst() {
  sprite->SetActive(false);
  Ref(gameObject.GetComponent<AudioSource>())->Play();
  particle->Play();
  Invoke("ReturnToPool", kLingerSeconds);
}

void DragonFire::ReturnToPool() { ObjectPoolManager::ReleaseObject(*this); }

}  // namespace brumax
