// What a blow in a match touches.
#pragma once

#include <vector>

#include "engine/core/layer_mask.h"
#include "engine/physics/collider.h"

namespace brumax {

class MP_PlayerHealth;

std::vector<Collider*> CollidersInCircle(Vec2 center, float radius, LayerMask mask);

// `offset` along the object's own axes, which a negative scale doesn't mirror.
Vec2 PointBeside(const Transform& from, Vec2 offset);

// Null unless the collider is the other player's avatar.
MP_PlayerHealth* OtherPlayersHealth(const Collider& collider);
void HurtAvatars(const std::vector<Collider*>& touched, float damage);

}  // namespace brumax
