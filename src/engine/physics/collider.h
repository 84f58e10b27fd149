// The shapes that physics sees. A collider follows its transform, mirrored by its scale. It moves
// with the nearest `RigidBody` on or above its object; without one it is part of the scenery.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/convex.h"

class b2Body;
class b2Fixture;

namespace brumax {

class RigidBody;

struct Collision {
  // The other one.
  Collider& collider;
  // The other's velocity as seen from this one, just before they met.
  Vec2 relativeVelocity;
  // Points from the other towards this one.
  Vec2 normal;
};

// Contact hooks reach the enabled components of the collider's object and of its body's object.
class Collider : public Component {
 public:
  Vec2 offset;
  // A trigger stops nothing. It notices every collider that the layer matrix lets it meet, of
  // whatever body or none, except those of its own body.
  bool isTrigger = false;
  float friction = 0.4f;
  float bounciness = 0;

  // Call this after changing a setting, or the object's layer, once the collider is awake.
  void Reshape();
  // In world coordinates; it needn't be enabled.
  Rect Bounds() const;
  // Null for scenery.
  RigidBody* Body() const;

  void OnEnable() override { Reshape(); }
  void OnDisable() override;
  void OnTransformChanged() override;

 protected:
  // Adds the collider's shape, centred on the origin of `place`.
  virtual void Outline(const Affine& place, std::vector<Convex>& pieces) const = 0;

 private:
  friend class Contacts;
  friend class Physics;
  friend class PhysicsWorld;
  friend class RigidBody;

  void OutlineInWorld(std::vector<Convex>& pieces) const;
  // Where the simulation has it, which can be a step ahead of where it is drawn.
  Convex PlacedPiece(size_t index) const;
  void Sync();
  void Attach();
  void Detach();

  // In the frame of `holder`; one for each fixture.
  std::vector<Convex> pieces;
  std::vector<b2Fixture*> fixtures;
  RigidBody* owner = nullptr;
  b2Body* holder = nullptr;
  std::vector<Ref<Collider>> inside;
  LiveList<Collider>::Link inChanged, inTriggers;
};

class BoxCollider : public Collider {
 public:
  Vec2 size{1, 1};

  // Sets the offset and size, whether or not it is awake.
  void SetBox(const Rect& local);

 private:
  void Outline(const Affine& place, std::vector<Convex>& pieces) const override;
};

class CircleCollider : public Collider {
 public:
  float radius = 0.5f;

 private:
  void Outline(const Affine& place, std::vector<Convex>& pieces) const override;
};

class CapsuleCollider : public Collider {
 public:
  Vec2 size{0.5f, 1};
  CapsuleDirection direction = CapsuleDirection::Vertical;

 private:
  void Outline(const Affine& place, std::vector<Convex>& pieces) const override;
};

class PolygonCollider : public Collider {
 public:
  // May be concave.
  std::vector<Vec2> points;

 private:
  void Outline(const Affine& place, std::vector<Convex>& pieces) const override;
};

}  // namespace brumax
