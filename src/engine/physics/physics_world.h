// The simulation behind bodies, colliders and `Physics`. The engine's own.
#pragma once

#include <memory>

#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"

class b2World;

namespace brumax {

class PhysicsWorld {
 public:
  static constexpr int kVelocityIterations = 8, kPositionIterations = 3;

  PhysicsWorld();
  ~PhysicsWorld();
  static PhysicsWorld& Current() { return *current; }
  static Collider& ColliderOf(b2Fixture& fixture);

  // One fixed step, and then its contacts.
  void Step();
  // Once a frame, after the steps: moves the transforms to where the bodies are to be drawn.
  void Interpolate();
  // Takes over whatever was written to transforms and colliders since the last time.
  void Sync();

  // Good until the next query. A collider of several pieces may be listed more than once.
  const std::vector<Collider*>& Touching(const Convex& shape, LayerMask mask);
  // With `wallsOnly`, triggers and dynamic bodies are passed through.
  std::optional<CastHit> Sweep(const Convex& shape, Vec2 direction, float reach, LayerMask mask,
                               bool wallsOnly);

 private:
  friend class Collider;
  friend class Physics;
  friend class RigidBody;
  class Callbacks;

  template <typename Visit>
  void ForEachPieceNear(const Rect& area, LayerMask mask, Visit visit);
  void SetLayersMeet(int layerA, int layerB, bool meet);

  static inline PhysicsWorld* current = nullptr;

  std::unique_ptr<Callbacks> callbacks;
  std::unique_ptr<b2World> simulation;
  std::array<LayerMask, 32> matrix;
  Contacts contacts;
  LiveList<RigidBody> bodies, changedBodies;
  LiveList<Collider> changedColliders;
  // The body whose transform is being written by physics itself.
  const RigidBody* showing = nullptr;
  std::vector<Convex> scratch;
  std::vector<Collider*> touching;
};

}  // namespace brumax
