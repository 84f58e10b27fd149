// Blocks and bodies for tests that need something to stand on, or to hit.
#pragma once

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace brumax {

// A box without a body. `more` adds to its object before it wakes.
inline BoxCollider& AddBlock(Vec2 center, Vec2 size, int layer = 0,
                             const GameObject::Builder& more = {}) {
  const auto build = [&](GameObject& object) {
    object.layer = layer;
    object.transform.SetPosition(center);
    auto& box = object.AddComponent<BoxCollider>();
    box.size = size;
    box.friction = 0;
    if (more) more(object);
  };
  return *GameObject::Build("Block", nullptr, build).GetComponent<BoxCollider>();
}

// An upright unit box that stands on `feet`.
inline RigidBody& AddBody(Vec2 feet, int layer = 0, const GameObject::Builder& more = {}) {
  const auto build = [&](GameObject& object) {
    object.GetComponent<BoxCollider>()->offset = {0, 0.5f};
    object.AddComponent<RigidBody>().freezeRotation = true;
    if (more) more(object);
  };
  return *AddBlock(feet, {1, 1}, layer, build).gameObject.GetComponent<RigidBody>();
}

// Its top is at y = 0.
inline BoxCollider& AddFloor(int layer = 0) { return AddBlock({0, -1}, {400, 2}, layer); }

}  // namespace brumax
