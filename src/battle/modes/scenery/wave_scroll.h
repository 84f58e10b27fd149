#pragma once

#include "engine/render/sprite_renderer.h"

namespace brumax {

// Scrolls the repeating sprite on its object; a positive speed (tiles a second) moves it left.
class WaveScroll : public Component {
 public:
  float speed = 0;

  void OnFirstFrame() override {
    _material = Ref(gameObject.GetComponent<SpriteRenderer>())->material;
  }
  void OnFrame() override {
    // Only the fraction shows, and a float that kept growing would start to stutter.
    currentscroll = std::fmod(currentscroll + speed * Time::Delta(), 1.f);
    _material->mainTextureOffset = {currentscroll, 0};
  }

 private:
  float currentscroll = 0;
  Ref<Material> _material;
};

}  // namespace brumax
