#include "engine/anim/rig_drawing.h"

#include "engine/core/assets.h"

namespace brumax {
namespace {

// A part drawn down to within this of the ground, in units, is one that the figure stands on. Feet
// reach a little below it, by their outline; a tail or a tentacle that hangs low stops short.
constexpr float kFootClearance = 0.05f;

}  // namespace

RigDrawing::RigDrawing(const Rig& rig, std::string_view skin) : rig(rig) {
  const std::string sheet(skin.empty() ? rig.art : skin);
  std::vector<Rig::Placed> atRest;
  rig.Solve(rig.clips.base, atRest);
  for (const Sprite& sprite : Sprites::Sheet(sheet)) {
    const int bone = rig.BoneOfPart(sprite.part);
    if (bone < 0) throw AssetError("art/" + sheet + ".svg", sprite.part, "belongs to no bone");
    const float lowest = (rig.toUnits * atRest[bone].move).Bounds(sprite.box).min.y;
    parts.push_back({&sprite, bone, lowest < kFootClearance});
  }
}

void RigDrawing::Draw(Painter& painter, const std::vector<Rig::Placed>& placed,
                      const Affine& placement, Paint paint, Color glow) const {
  constexpr Rect kTopDown{{0, 1}, {1, 0}};  // the drawing's y runs down
  const Affine fromDrawing = placement * rig.toUnits;
  for (const auto& [sprite, bone, foot] : parts) {
    const float alpha = paint.color.a * placed[bone].alpha;
    if (alpha <= 0) continue;
    const Affine place = fromDrawing * placed[bone].move;
    painter.DrawRect(sprite, sprite->box, place, {paint.color.WithAlpha(alpha), paint.blend},
                     kTopDown);
    // One pass only: a struck crowd flashes all in one place, where every layer is dear.
    painter.DrawRect(sprite, sprite->box, place,
                     {glow.WithAlpha(std::min(glow.a, 1.f) * alpha), Blend::Additive}, kTopDown);
  }
}

Rect RigDrawing::Bounds(const std::vector<Rig::Placed>& placed) const {
  return BoundsOf(placed, false);
}

Rect RigDrawing::FeetBounds(const std::vector<Rig::Placed>& placed) const {
  return BoundsOf(placed, true);
}

Rect RigDrawing::BoundsOf(const std::vector<Rig::Placed>& placed, bool feetOnly) const {
  Rect all;
  for (const auto& [sprite, bone, foot] : parts) {
    if (placed[bone].alpha <= 0 || (feetOnly && !foot)) continue;
    const Rect part = (rig.toUnits * placed[bone].move).Bounds(sprite->box);
    all = {glm::min(all.min, part.min), glm::max(all.max, part.max)};
  }
  return all;
}

}  // namespace brumax
