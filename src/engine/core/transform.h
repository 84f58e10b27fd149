// An object's place in the world and in the hierarchy. Any scale may be 0 or negative.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace brumax {

class GameObject;

class Transform : public Object {
 public:
  GameObject& gameObject;

  const Vec3& LocalPosition() const { return local.position; }
  const Quat& LocalRotation() const { return local.rotation; }
  const Vec3& LocalScale() const { return local.scale; }
  Vec3 LocalEulerAngles() const { return ToEuler(local.rotation); }
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, local.position.z)); }
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

  Vec3 Position() const { return Placed().position; }
  Vec2 Position2D() const { return Placed().position; }
  Quat Rotation() const { return Placed().rotation; }
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  // The product of the local scales up the hierarchy.
  Vec3 WorldScale() const { return Placed().scale; }
  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
  void SetPosition(Vec3 position);
  // Keeps z.
  void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  // Turns further, about the object's own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(local.rotation * FromEuler(degrees)); }

  // From local to world coordinates in the screen's plane, mirroring included.
  Affine ToWorld() const;
  Vec3 TransformPoint(Vec3 localPoint) const;
  // An axis whose scale is 0 is taken as unscaled.
  Vec3 InverseTransformPoint(Vec3 worldPoint) const;

  // Null at the top level.
  Transform* Parent() const { return parent; }
  // Becomes the last child of `newParent`, or a top-level object if that is null.
  void SetParent(Transform* newParent, bool keepWorldPlacement = true);
  // Copy the list before a loop that moves children elsewhere.
  const std::vector<Transform*>& Children() const { return children; }
  // The direct child of that name, active or not.
  Transform* Find(std::string_view name) const;
  // True also for the transform itself.
  bool IsChildOf(const Transform& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

 private:
  friend class GameObject;
  friend class World;

  struct Placement {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};
  };
  // `axes` carry what rotation and scale alone can't: a turn beneath a mirrored parent.
  struct WorldPlacement : Placement {
    Vec3 axes[3];
  };

  explicit Transform(GameObject& owner) : gameObject(owner) {}
  const WorldPlacement& Placed() const {
    if (stale) Recompute();
    return world;
  }
  void Recompute() const;
  void Changed();
  void MarkStale(bool& anyWatcher);
  void NotifyWatchers();
  std::vector<Transform*>& Siblings() const;
  void Attach(Transform* newParent);
  void Detach();

  Placement local;
  mutable WorldPlacement world;
  mutable bool stale = true;
  bool watched = false;
  Transform* parent = nullptr;
  std::vector<Transform*> children;
};

}  // namespace brumax
