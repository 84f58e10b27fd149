/*
 * Keeps each object's local placement and works out the world placement only when it is asked for.
 * A setter changes the local values and marks the whole subtree stale; the next read recomputes,
 * which first brings the parents up to date. World setters convert into the parent's space and go
 * through the local ones. The hierarchy is kept as sibling lists, with the top-level one held by
 * the world.
 */
#include "engine/core/transform.h"

#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "engine/core/world.h"

namespace brumax {
namespace {

// Leaves alone what a zero scale has flattened.
Vec3 Unscale(Vec3 value, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) {
    if (scale[axis] != 0) value[axis] /= scale[axis];
  }
  return value;
}

Vec3 Along(const Vec3 (&axes)[3], Vec3 v) { return axes[0] * v.x + axes[1] * v.y + axes[2] * v.z; }

// A turn seen through a mirror goes the other way round.
Quat Mirrored(Quat rotation, Vec3 scale) {
  const Vec3 sign(scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1, scale.z < 0 ? -1 : 1);
  // Signs only, so applying it twice gives back the first rotation. Under a scale of (-1, 1, 1), a
  // turn of 30 degrees about z becomes one of -30.
  return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z,
          rotation.z * sign.x * sign.y};
}

}  // namespace

void Transform::Recompute() const {
  const glm::mat3 turn = glm::mat3_cast(local.rotation);
  // At the top level the local placement is already the world one; below it, the parent's is
  // folded in.
  static_cast<Placement&>(world) = local;
  for (int axis = 0; axis < 3; ++axis) world.axes[axis] = turn[axis] * local.scale[axis];
  if (parent) {
    // Recurses up the hierarchy for as long as the ancestors are stale.
    const WorldPlacement& outer = parent->Placed();
    world.position = outer.position + Along(outer.axes, local.position);
    world.rotation = outer.rotation * Mirrored(local.rotation, outer.scale);
    world.scale *= outer.scale;
    for (Vec3& axis : world.axes) axis = Along(outer.axes, axis);
  }
  stale = false;
}

void Transform::Changed() {
  bool anyWatcher = false;
  // The whole subtree is stale before the first hook runs, so a hook that reads any transform in
  // it gets new values. The second walk is skipped if nobody in the subtree watches.
  MarkStale(anyWatcher);
  if (anyWatcher) NotifyWatchers();
}

void Transform::MarkStale(bool& anyWatcher) {
  stale = true;
  anyWatcher |= watched;
  for (Transform* child : children) child->MarkStale(anyWatcher);
}

void Transform::NotifyWatchers() {
  if (watched) {
    for (const auto& component : gameObject.components) {
      if (component->Uses(Component::kTransformChanged) && component->IsActiveAndEnabled()) {
        component->OnTransformChanged();
      }
    }
  }
  for (Transform* child : children) child->NotifyWatchers();
}

void Transform::SetLocalPosition(Vec3 position) {
  if (position == local.position) return;
  local.position = position;
  Changed();
}

void Transform::SetLocalRotation(Quat rotation) {
  if (rotation == local.rotation) return;
  local.rotation = rotation;
  Changed();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (scale == local.scale) return;
  local.scale = scale;
  Changed();
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  if (parent) {
    // Inverts what Recompute does to the rotation: the parent's turn is taken off, and a second
    // mirroring cancels the first.
    rotation = Mirrored(glm::conjugate(parent->Rotation()) * rotation, parent->WorldScale());
  }
  SetLocalRotation(rotation);
}

Affine Transform::ToWorld() const {
  const WorldPlacement& placed = Placed();
  return {placed.axes[0], placed.axes[1], placed.position};
}

Vec3 Transform::TransformPoint(Vec3 localPoint) const {
  return Placed().position + Along(Placed().axes, localPoint);
}

Vec3 Transform::InverseTransformPoint(Vec3 worldPoint) const {
  // Undoes the outermost placement first, then this one's position, rotation and scale, the
  // reverse of the order in which they are applied.
  Vec3 point = (parent ? parent->InverseTransformPoint(worldPoint) : worldPoint) - local.position;
  if (local.rotation.w != 1) point = glm::conjugate(local.rotation) * point;
  return Unscale(point, local.scale);
}

void Transform::SetParent(Transform* newParent, bool keepWorldPlacement) {
  if (newParent == parent) return;
  if (newParent && newParent->IsChildOf(*this)) {
    throw std::logic_error("An object can't become its own descendant");
  }
  // Copied while the old parent is still set, because the world placement depends on it.
  const Placement before = Placed();
  Detach();
  Attach(newParent);
  if (keepWorldPlacement) {
    local = before;
    if (parent) {
      const Vec3 outerScale = parent->WorldScale();
      // Expresses the old world placement in the new parent's terms: a world scale of 6 under a
      // parent scale of 2 becomes a local 3.
      local = {parent->InverseTransformPoint(before.position),
               Mirrored(glm::conjugate(parent->Rotation()) * before.rotation, outerScale),
               Unscale(before.scale, outerScale)};
    }
  }
  Changed();
  gameObject.RefreshActivity();
}

std::vector<Transform*>& Transform::Siblings() const {
  return parent ? parent->children : World::Current().topLevel;
}

void Transform::Attach(Transform* newParent) {
  // Set first, because Siblings() picks its list by the parent. For the same reason Detach must
  // run while the old parent is still in place.
  parent = newParent;
  Siblings().push_back(this);
}

void Transform::Detach() { std::erase(Siblings(), this); }

Transform* Transform::Find(std::string_view name) const {
  for (Transform* child : children) {
    if (child->gameObject.name == name) return child;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

int Transform::SiblingIndex() const {
  return int(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
  Detach();
  auto& siblings = Siblings();
  // The index counts places in the list without this transform: moving A to 1 in A, B, C gives B,
  // A, C. One beyond the end puts it last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

}  // namespace brumax
