/*
 * Makes the damage numbers of an online match and measures the circle that stands for an attack's
 * blow. Rising moves, shrinks and fades a number over the same 0.8 seconds that MP_FloatingText is
 * given.
 */
#include "content/online/match_cast.h"

#include "content/templates/cast/figure.h"
#include "engine/render/text/world_text.h"
#include "multiplayer/match/mp_floating_text.h"

namespace brumax {
namespace {

constexpr float kNumberSeconds = 0.8f;

// Pops up, drifts upwards and fades.
class Rising : public Component {
 public:
  Ref<WorldText> text;

  void OnLateFrame() override {
    constexpr float kSpeed = 2.5f, kPopSeconds = 0.12f;
    age += Time::Delta();
    // Runs from 1 to 0 and slows the drift to a stop. The text stays opaque until a third is left:
    // at 0.4 seconds this is 0.5 and alpha is 1, at 0.64 it is 0.2 and alpha is 0.6.
    const float left = Clamp01(1 - age / kNumberSeconds);
    transform.SetPosition(transform.Position2D() + Vec2(0, kSpeed * left * Time::Delta()));
    transform.SetLocalScale(Vec3(1.5f - 0.5f * Clamp01(age / kPopSeconds)));
    text->color.a = Clamp01(3 * left);
  }

 private:
  float age = 0;
};

}  // namespace

Template DamageNumberTemplate() {
  return {"DamageNumber", [](GameObject& number) {
            number.AddComponent<Rising>().text = number.AddComponent<WorldText>();
            number.AddComponent<MP_FloatingText>().destoryTime = kNumberSeconds;
          }};
}

BlowCircle CircleOfBlow(const Figure& figure, std::string_view clip) {
  // Only the width sets the radius: an area 3 wide and 1 high gives 1.5, which reaches beyond it
  // above and below.
  const Rect area = BlowArea(figure, clip);
  return {area.Center(), area.Size().x / 2};
}

}  // namespace brumax
