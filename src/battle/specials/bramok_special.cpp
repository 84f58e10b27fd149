/*
 * Spawns a pooled effect turned to the monster's facing, and rolls a box forward over the ground,
 * striking what it meets.
 */
#include "battle/specials/bramok_special.h"

#include "battle/actors/attacks/impact.h"
#include "battle/actors/player_controller.h"
#include "battle/specials/special_hit.h"
#include "engine/physics/physics.h"
#include "toolkit/pool/object_pool_manager.h"

namespace brumax {
namespace {

constexpr float kFrontWidth = 2;
constexpr int kMostAtOnce = 32;

}  // namespace

void BramokSpecial::OnEnable() {
  const auto& movement = PlayerController::Instance()->GetCharacterMovementController();
  const float side = movement.GetFacingDirection() == FacingDirection::Left ? -1 : 1;
  Transform& effect = ObjectPoolManager::SpawnObject(bramokSpecialVfx, transform.Position(),
                                                     transform.Rotation(), PoolType::Particle)
                          .transform;
  const Vec3 scale = effect.LocalScale();
  // A pooled effect may still carry the flip of an earlier use, so its size is taken without sign:
  // -2 facing left gives -2 again, not 2.
  effect.SetLocalScale({side * std::abs(scale.x), scale.y, scale.y});
}

Routine GroundWave::Roll() {
  // Neighbouring boxes overlap, so without this list a target would be struck again in the next
  // frame.
  std::vector<Ref<Collider>> struck;
  for (float front = 0; front < length;) {
    // First of all, since the pool activates an effect before it is placed.
    co_await NextFrame();
    // The box starts 2 behind the old front, so a long frame leaves no gap. At speed 10, a first
    // frame of 0.1 s covers -2 to 1.
    const float from = std::exchange(front, std::min(front + speed * Time::Delta(), length));
    const Rect swept = transform.ToWorld().Bounds({{from - kFrontWidth, 0}, {front, height}});
    std::array<Collider*, kMostAtOnce> found;
    const int count = Physics::OverlapBox(swept.Center(), swept.Size(), 0, attackMask, found);
    for (Collider* target : std::span(found).first(count)) {
      if (std::find(struck.begin(), struck.end(), target) != struck.end()) continue;
      struck.emplace_back(target);
      Strike(*target, SpecialHit());
    }
  }
}

}  // namespace brumax
