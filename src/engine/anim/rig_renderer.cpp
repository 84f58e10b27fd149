/*
 * Keeps one solved pose per figure and draws the parts from it. The constructor fills `placed`
 * with the base pose, so there is a valid pose even without an animator. `Draw` refreshes it
 * through `Posed`, then hides switched-off bones in a copy and adds the flash.
 */
#include "engine/anim/rig_renderer.h"

#include "engine/core/assets.h"

namespace brumax {
namespace {

// How much further than its base pose a figure may stretch in any clip.
constexpr float kReach = 2;
constexpr float kFlashStrength = 2;

}  // namespace

RigRenderer::RigRenderer(const Rig& rig, std::string_view skin) : rig(rig), drawing(rig, skin) {
  rig.Solve(rig.clips.base, placed);
  const Rect atRest = drawing.Bounds(placed);
  footing = drawing.FeetBounds(placed);
  const Vec2 furthest = glm::max(-atRest.min, atRest.max);
  // A drawing from (-1, 0) to (1, 2) reaches 2 at the furthest, which gives a square of 2 * 2 * 2
  // = 8.
  reach = Rect::Around({}, Vec2(2 * kReach * std::max(furthest.x, furthest.y)));
}

void RigRenderer::Flash(float seconds, Color light) {
  if (seconds <= 0) return;
  flashLight = light;
  flashSeconds = seconds;
  flashEnd = Time::Now() + seconds;
}

void RigRenderer::ShowPartWith(std::string_view bone, GameObject& object) {
  const int index = rig.clips.TargetIndex(bone);
  if (index < 0) throw AssetError("the rig of " + rig.art, bone, "is not a bone");
  switches.resize(rig.bones.size());
  switches[index] = object;
}

const std::vector<Rig::Placed>& RigRenderer::Posed() {
  // The old stamp is compared while the new one is stored, so several callers share one solve per
  // stamp. An empty `posedAt` differs from any stamp and forces the first solve.
  if (animator && std::exchange(posedAt, animator->PoseStamp()) != animator->PoseStamp()) {
    static Pose pose;  // kept for its memory
    animator->Sample(pose);
    rig.Solve(pose, placed);
  }
  return placed;
}

void RigRenderer::Draw(Painter& painter) {
  static std::vector<Rig::Placed> shown;  // kept for its memory
  // A copy, because hiding bones in `placed` would last until the next solve.
  shown = Posed();
  for (size_t bone = 0; bone < switches.size(); ++bone) {
    const Ref<GameObject>& object = switches[bone];
    const bool parentHidden = shown[rig.bones[bone].parent].alpha <= 0;
    // Hiding travels down a chain only if each parent has a lower index than its children.
    if (parentHidden || (object && !object->IsActive())) shown[bone].alpha = 0;
  }
  // At strength 2, a light of alpha 1 stays at full glow for the first half, since
  // `RigDrawing::Draw` caps it at 1, and fades over the second.
  const float flash = kFlashStrength * Clamp01(float(flashEnd - Time::Now()) / flashSeconds);
  drawing.Draw(painter, shown, transform.ToWorld(), MaterialPaint(color),
               flashLight.WithAlpha(flashLight.a * flash));
}

}  // namespace brumax
