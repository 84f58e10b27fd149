/*
 * Puts one `OffscreenPointer` on the readouts and gives it the target and two hidden signs, one
 * for each side edge of the screen; the signs differ only in edge and arrow.
 */
#include "content/hud/signpost.h"

#include "battle/hud/offscreen_pointer.h"
#include "content/widgets/motion.h"

namespace brumax {
namespace {

GameObject& AddSign(GameObject& parent, Vec2 edge, const char* arrow, const std::string& caption) {
  const auto sign = Box(parent, "Signpost").Size(140, 130).At(edge, {0, 40}).Hidden();
  const auto icon = Icon(sign, arrow, 84).CenteredAt(kCenter, {0, 20}).Tint(Theme::kSpecial);
  // Pulses the arrow alone, so the caption below stays still and readable.
  icon.With<Pulse>()->amount = 0.16f;
  Label(sign, caption).At(kBottom);
  return sign;
}

}  // namespace

void AddSignpost(const BattleHud& hud, GameObject& target, const std::string& caption) {
  auto& pointer = hud.readouts.Object().AddComponent<OffscreenPointer>();
  pointer.target = target;
  pointer.leftSign = AddSign(hud.readouts, kLeft, "left", caption);
  pointer.rightSign = AddSign(hud.readouts, kRight, "right", caption);
}

}  // namespace brumax
