/*
 * Takes projectiles from the pool and launches each with a vector and its damage. `DoDamage`
 * shoots along the parent's facing, while `FireCannonAtPoint` gets target, prefab, force and
 * damage from its caller.
 */
#include "battle/actors/attacks/ranged_attack.h"

#include "battle/common/facing.h"
#include "toolkit/pool/object_pool_manager.h"

namespace brumax {

void RangedAttack::DoDamage() {
  const float direction = Facing(*Ref(transform.Parent()));
  ObjectPoolManager::SpawnObject(projectilePrefab, transform.Position())
      ->Activate({direction * launchForce, 0}, damage);
}

void RangedAttack::FireCannonAtPoint(const Transform& origin, Vec3 targetPos,
                                     const TemplateOf<Projectile>& prefab, float force,
                                     int shotDamage) {
  // Normalized, so that the distance to the target doesn't change the strength of the launch.
  const Vec2 direction = Normalized(targetPos - transform.Position());
  ObjectPoolManager::SpawnObject(prefab, origin.Position(), origin.Rotation())
      ->Activate(direction * force, shotDamage);
}

}  // namespace brumax
