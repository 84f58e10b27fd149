/*
 * Turns questions into convex shapes and passes them to the current PhysicsWorld. Overlap and Cast
 * call Sync before they look, which is how positions written earlier in the frame come to count. A
 * ray is a circle of radius 0, so it takes the same path as a box cast.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace brumax {
namespace {

std::optional<CastHit> Cast(const Convex& shape, Vec2 direction, float distance, LayerMask mask) {
  // Far enough for any scene, and near enough that an endless cast stays a number.
  constexpr float kFarthest = 1e4f;
  PhysicsWorld& world = PhysicsWorld::Current();
  world.Sync();
  // With an infinite distance, `direction * reach` would be NaN on an axis where the direction is
  // 0. A direction of zero length hits just what the shape already touches.
  return world.Sweep(shape, Normalized(direction), std::min(distance, kFarthest), mask, false);
}

}  // namespace

int Physics::Overlap(std::span<const Convex> shape, const Collider* except, LayerMask mask,
                     std::span<Collider*> found) {
  PhysicsWorld& world = PhysicsWorld::Current();
  world.Sync();
  auto end = found.begin();
  for (const Convex& piece : shape) {
    for (Collider* other : world.Touching(piece, mask)) {
      // The part of `found` before `end` doubles as the list of what has been seen, since a
      // collider can turn up once for each of its pieces.
      if (end != found.end() && other != except && std::find(found.begin(), end, other) == end) {
        *end++ = other;
      }
    }
  }
  return int(end - found.begin());
}

int Physics::OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask mask,
                        std::span<Collider*> found) {
  return Overlap({{Convex::Box(Affine::Of(center, degrees), size)}}, nullptr, mask, found);
}

int Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask, std::span<Collider*> found) {
  return Overlap({{Convex::Circle({.origin = center}, radius)}}, nullptr, mask, found);
}

int Physics::OverlapCapsule(Vec2 center, Vec2 size, CapsuleDirection direction, float degrees,
                            LayerMask mask, std::span<Collider*> found) {
  return Overlap({{Convex::Capsule(Affine::Of(center, degrees), size, direction)}}, nullptr, mask,
                 found);
}

int Physics::OverlapCollider(const Collider& shape, LayerMask mask, std::span<Collider*> found) {
  // Borrowed from the world, so that its capacity is kept from call to call.
  std::vector<Convex>& outline = PhysicsWorld::Current().scratch;
  shape.OutlineInWorld(outline);
  return Overlap(outline, &shape, mask, found);
}

Collider* Physics::OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask mask) {
  Collider* first = nullptr;
  // There is room for one, so the first find fills the slot; with no find it stays null.
  OverlapBox(center, size, degrees, mask, {&first, 1});
  return first;
}

Collider* Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
  Collider* first = nullptr;
  OverlapCircle(center, radius, mask, {&first, 1});
  return first;
}

std::optional<CastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance,
                                        LayerMask mask) {
  return Cast(Convex::Circle({.origin = origin}, 0), direction, distance, mask);
}

std::optional<CastHit> Physics::BoxCast(Vec2 center, Vec2 size, float degrees, Vec2 direction,
                                        float distance, LayerMask mask) {
  return Cast(Convex::Box(Affine::Of(center, degrees), size), direction, distance, mask);
}

// Overlaps and casts go by the mask they are given and take no notice of this.
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  PhysicsWorld::Current().SetLayersMeet(layerA, layerB, !ignore);
}

// Throws std::out_of_range for a layer outside 0 to 31.
LayerMask Physics::LayersThatMeet(int layer) { return PhysicsWorld::Current().matrix.at(layer); }

}  // namespace brumax
