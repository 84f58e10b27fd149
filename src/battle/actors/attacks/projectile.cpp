/*
 * Launches a shot and gives it back to the pool, either when its flight time is over or, after a
 * hit, once the particle has had time to play. Both waits are a `ReturnAfter` routine, and a hit
 * cancels the first before it starts the second.
 */
#include "battle/actors/attacks/projectile.h"

#include "battle/actors/health.h"
#include "battle/common/ai_utility.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/pool/object_pool_manager.h"

namespace brumax {
namespace {

// Time for the hit particle to play.
constexpr float kLingerSeconds = 1;

}  // namespace

void Projectile::Activate(Vec2 velocity, int damageAmount) {
  const Ref rb = gameObject.GetComponent<RigidBody>();
  damage = damageAmount;
  if (projectileEffector == ProjectileEffector::Force) rb->AddForce(velocity);
  if (projectileEffector == ProjectileEffector::Velocity) rb->SetVelocity(velocity);
  StartRoutine(ReturnAfter(destoryTime));
  // A reused shot may still have its sprite and collider off from its last hit.
  SetInFlight(true);
}

void Projectile::OnTriggerEnter(Collider& other) {
  IHealth* health = other.gameObject.GetComponent<IHealth>();
  if (!health || !AIUtility::HasLayer(other, attackMask)) return;
  // Otherwise the flight timer could release the object early and cut the particle short.
  StopAllRoutines();
  SetInFlight(false);
  health->DealDamage({damage});
  hitParticle->Play();
  StartRoutine(ReturnAfter(kLingerSeconds));
}

void Projectile::SetInFlight(bool flying) {
  sprite->SetEnabled(flying);
  Ref(gameObject.GetComponent<Collider>())->SetEnabled(flying);
}

Routine Projectile::ReturnAfter(float seconds) {
  co_await Seconds(seconds);
  ObjectPoolManager::ReleaseObject(*this);
}

}  // namespace brumax
