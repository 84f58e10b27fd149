// What a fighter's animation graph does to its own look: drawing out a wind-up so that the blow can
// be seen coming, and fading a body away. A figure also fades in whenever it is activated.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class RigRenderer;

class FigureCues : public Component {
 public:
  FigureCues();

  Ref<RigRenderer> figure;

  // Glows, and plays at `speed` until `Release`.
  void WindUp(float speed);
  void Release();
  // After lying for `delay` seconds.
  Routine FadeAway(float delay);

  void OnEnable() override { StartRoutine(Fade(0, 1)); }

 private:
  Routine Fade(float from, float to);
};

}  // namespace brumax
