// Questions to the physics world. They see positions written earlier in the same frame, count
// triggers like any other collider, and allocate nothing.
#pragma once

#include <optional>
#include <span>

#include "engine/core/layer_mask.h"
#include "engine/physics/collider.h"

namespace brumax {

struct CastHit {
  Collider* collider;
  Vec2 point, normal;
  float distance;
};

class Physics {
 public:
  static constexpr float kGravity = -9.81f;

  // These fill `found` from its start, each collider once, and return how many it now holds. What
  // doesn't fit is dropped.
  static int OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask mask,
                        std::span<Collider*> found);
  static int OverlapCircle(Vec2 center, float radius, LayerMask mask, std::span<Collider*> found);
  static int OverlapCapsule(Vec2 center, Vec2 size, CapsuleDirection direction, float degrees,
                            LayerMask mask, std::span<Collider*> found);
  // `shape` needn't be enabled or active, and doesn't find itself.
  static int OverlapCollider(const Collider& shape, LayerMask mask, std::span<Collider*> found);

  // The first collider found, or null.
  static Collider* OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask mask);
  static Collider* OverlapCircle(Vec2 center, float radius, LayerMask mask);

  // The nearest hit. A cast that starts inside a collider hits it at distance 0.
  static std::optional<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance,
                                        LayerMask mask);
  static std::optional<CastHit> BoxCast(Vec2 center, Vec2 size, float degrees, Vec2 direction,
                                        float distance, LayerMask mask);

  // For collisions and triggers, until the app quits. At first every layer meets every other.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static LayerMask LayersThatMeet(int layer);

 private:
  static int Overlap(std::span<const Convex> shape, const Collider* except, LayerMask mask,
                     std::span<Collider*> found);
};

}  // namespace brumax
