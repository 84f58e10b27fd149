/*
 * Builds the animated monsters of the menus and, for the carousel, adds a look that follows the
 * figure's own movement. CarouselLook compares the x position with that of the frame before to
 * choose the facing, and takes the fading from the distance to the middle.
 */
#include "content/menu/figures.h"

#include "engine/anim/animator.h"
#include "engine/anim/rig_renderer.h"
#include "engine/audio/audio.h"
#include "profile/menus/monsters/character_ui_view.h"

namespace brumax {
namespace {

constexpr float kCarouselScale = 66;

class CarouselLook : public Component {
 public:
  void OnEnable() override { lastX = transform.LocalPosition().x; }

  void OnLateFrame() override {
    const float x = transform.LocalPosition().x, out = x / kCarouselReach;
    // Steps of one unit or less keep the facing, so a figure that is settling does not flip. A
    // negative x scale faces right, as in BuildMenuFigure.
    if (std::abs(x - lastX) > 1) {
      transform.SetLocalScale({x > lastX ? -kCarouselScale : kCarouselScale, kCarouselScale, 1});
    }
    lastX = x;
    // Opaque up to 0.3 / 1.3 of the reach, about 88 units; at 190 the alpha is 0.65, and at 380 it
    // is 0.
    gameObject.GetComponent<RigRenderer>()->color.a = Clamp01(1.3f - 1.3f * std::abs(out));
  }

 private:
  float lastX = 0;
};

}  // namespace

void SoundCue::Play() { Audio::Play(clip); }

void BuildMenuFigure(GameObject& object, const std::string& figure, float scale) {
  object.transform.SetLocalScale({-scale, scale, 1});
  object.AddComponent<RigRenderer>(figure);
  object.AddComponent<SoundCue>("sound/roar_" + figure);
  object.AddComponent<Animator>("menu_figure");
}

Template CarouselFigure(std::string figure) {
  return Template(figure + " view", [figure](GameObject& object) {
    BuildMenuFigure(object, figure, kCarouselScale);
    object.AddComponent<CharacterUIView>();
    object.AddComponent<CarouselLook>();
  });
}

}  // namespace brumax
