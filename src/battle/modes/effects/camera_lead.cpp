#include "battle/modes/effects/camera_lead.h"

#include "battle/enemies/bosses/boss.h"
#include "battle/layers.h"
#include "engine/physics/physics.h"

namespace brumax {
namespace {

constexpr float kLookAhead = 1.5f;
constexpr Vec2 kBossSearchArea{40, 20};
// However far the boss, this much stays in view behind the monster's middle.
constexpr float kKeptBehind = 3.8f;
constexpr float kSettleSeconds = 0.6f;

const Boss* BossNear(Vec2 place) {
  std::array<Collider*, 24> found;
  const int count =
      Physics::OverlapBox(place, kBossSearchArea, 0, LayerMask::Of({layers::kEnemy}), found);
  for (const Collider* collider : std::span(found).first(count)) {
    if (const auto* boss = collider->gameObject.GetComponent<Boss>()) return boss;
  }
  return nullptr;
}

}  // namespace

void CameraLead::OnFrame() {
  if (!rig->follow) return;
  const Vec2 monster = rig->follow->Position2D();
  float lead = rig->follow->ToWorld().x.x > 0 ? -kLookAhead : kLookAhead;  // figures face left
  if (const Boss* boss = BossNear(monster)) {
    const float limit = std::max(0.f, Camera::Main()->ViewSize().x / 2 - kKeptBehind);
    lead = std::clamp((boss->transform.Position().x - monster.x) / 2, -limit, limit);
  }
  rig->offset.x = Lerp(lead, rig->offset.x, std::exp(-Time::Delta() / kSettleSeconds));
}

}  // namespace brumax
