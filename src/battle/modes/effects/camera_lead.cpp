#include "battle/modes/effects/camera_lead.h"

#include "battle/actors/player_controller.h"
#include "battle/enemies/bosses/boss.h"
#include "battle/layers.h"
#include "engine/anim/rig_renderer.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"

namespace brumax {
namespace {

constexpr float kLookAhead = 1.5f;
constexpr Vec2 kBossSearchArea{40, 20};
// Between the figure and the screen's edge or a control, in units.
constexpr float kMargin = 0.3f;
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

std::pair<float, float> CameraLead::Leeway(const Camera& camera, float followed) const {
  const auto player = PlayerController::Instance();
  auto* figure = player ? player->gameObject.GetComponentInChildren<RigRenderer>() : nullptr;
  if (!figure) return {-INFINITY, INFINITY};  // in an online match
  const Rect drawn = figure->Drawn(), shown = camera.ToScreen().Bounds(drawn);
  const float width = Screen::Width(), unitsPerPixel = camera.ViewSize().x / width;
  // In pixels from the left: the free width between the controls beside the figure.
  float from = 0, to = width;
  for (const Ref<UiRect>& control : keptClearOf) {
    if (!control || !control->gameObject.IsActiveInHierarchy()) continue;
    const Rect area = control->ScreenRect();
    if (area.max.y <= shown.min.y || area.min.y >= shown.max.y) continue;
    if (area.Center().x < width / 2) {
      from = std::max(from, area.max.x);
    } else {
      to = std::min(to, area.min.x);
    }
  }
  const float middle = width / 2;
  return {drawn.max.x - followed - (to - middle) * unitsPerPixel + kMargin,
          drawn.min.x - followed - (from - middle) * unitsPerPixel - kMargin};
}

void CameraLead::OnFrame() {
  const Camera* camera = Camera::Main();
  if (!rig->follow || !camera) return;
  const Vec2 followed = rig->follow->Position2D();
  float lead = rig->follow->ToWorld().x.x > 0 ? -kLookAhead : kLookAhead;  // figures face left
  if (const Boss* boss = BossNear(followed)) lead = (boss->transform.Position().x - followed.x) / 2;
  const auto [least, most] = Leeway(*camera, followed.x);
  if (least <= most) lead = std::clamp(lead, least, most);
  rig->offset.x = Lerp(lead, rig->offset.x, std::exp(-Time::Delta() / kSettleSeconds));
  // However the view glides, and whatever it follows, the monster stays in sight.
  rig->keptBetween = {followed.x + least, followed.x + most};
}

}  // namespace brumax
