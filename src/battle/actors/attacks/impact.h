// What beams, slams and other blows have in common.
#pragma once

#include <vector>

#include "battle/actors/health.h"
#include "engine/core/layer_mask.h"

namespace brumax {

class Collider;

// At most `maxHit` of the colliders that `area` covers. It needn't be enabled.
std::vector<Collider*> CollidersIn(const Collider& area, LayerMask mask, int maxHit);

// Deals the hit if the collider's object has health, and returns that health.
IHealth* Strike(const Collider& target, DamageInfo hit);

// Does nothing in a scene without a `CameraShake`.
void ShakeScreen(float intensity, float seconds);

}  // namespace brumax
