/*
 * Finds what a blow touches and sorts out whose avatar it is, for the attacks that deal the
 * damage.
 */
#include "multiplayer/actors/attacks/hit_queries.h"

#include "engine/physics/physics.h"
#include "multiplayer/actors/avatar/mp_player_health.h"

namespace brumax {
namespace {

// More than a match ever holds.
constexpr int kMostInACircle = 64;

}  // namespace

std::vector<Collider*> CollidersInCircle(Vec2 center, float radius, LayerMask mask) {
  std::vector<Collider*> found(kMostInACircle);
  // Cut to the number found, so callers meet no null entries from the unused end of the buffer.
  found.resize(Physics::OverlapCircle(center, radius, mask, found));
  return found;
}

Vec2 PointBeside(const Transform& from, Vec2 offset) {
  return from.Position() + from.Rotation() * Vec3(offset, 0);
}

MP_PlayerHealth* OtherPlayersHealth(const Collider& collider) {
  auto* health = collider.gameObject.GetComponent<MP_PlayerHealth>();
  // An object with health must also carry a NetworkView, which is used unchecked; one without
  // health is never asked for it.
  return health && !collider.gameObject.GetComponent<NetworkView>()->IsMine() ? health : nullptr;
}

void HurtAvatars(const std::vector<Collider*>& touched, float damage) {
  for (const Collider* collider : touched) {
    if (auto* health = collider->gameObject.GetComponent<MP_PlayerHealth>()) {
      health->ReduceHealth(damage);
    }
  }
}

}  // namespace brumax
