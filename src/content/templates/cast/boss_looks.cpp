/*
 * Hangs a boss's knock-out stars, danger strip and beam on its object. Stars and beam follow
 * anchors of the rig, so they move with the animation, while the strip stays where its area puts
 * it. Stars and strip come back inactive, but whoever asks for the beam has to hide it.
 */
#include "content/templates/cast/boss_looks.h"

#include "battle/modes/scenery/idle_motion.h"
#include "content/templates/effects.h"
#include "content/templates/props.h"

namespace brumax {
namespace {

constexpr Color kDanger = Color::Hex(0xff2a1a, 0.75f), kDangerCore = Color::Hex(0xffe27a, 0.9f);

}  // namespace

GameObject& AddStars(GameObject& root, const Figure& figure) {
  GameObject& head = figure.Follow(root, "head");
  AddKnockOutStars(head, {0, 0.4f}, 1.4f);
  head.SetActive(false);
  return head;
}

GameObject& AddDangerStrip(GameObject& parent, const Rect& area) {
  GameObject& strip = parent.AddChild("Danger");
  auto& throb = strip.AddComponent<IdleMotion>();
  throb.period = 0.2f;
  throb.pulse = {0, 0.3f};
  for (const auto& [color, share] : {std::pair{kDanger, 1.f}, {kDangerCore, 0.3f}}) {
    auto& band = AddSprite(strip, "effects/particles#band", SortingLayer::Effects);
    // Both bands share a centre; in a strip 1.4 high, the core is 0.42.
    band.area = Rect::Around(area.Center(), area.Size() * Vec2(1, share));
    band.tileX = true;
    band.color = color;
  }
  strip.SetActive(false);
  return strip;
}

GameObject& AddBossBeam(GameObject& root, const Figure& figure, const DataNode& special) {
  GameObject& muzzle = figure.Follow(root, "muzzle");
  AddBeam(muzzle, {}, special.Get<float>("length"), special.Get<float>("width"),
          special.Get<Color>("color"));
  // On the same object as the beam, so switching the muzzle hides both.
  if (special.Has("effect")) AddEffect(muzzle, special.Get<std::string>("effect"));
  return muzzle;
}

}  // namespace brumax
