// What a fighter's animation graph does to its own look: drawing out a wind-up so that the blow can
// be seen coming, and fading a body away. A figure also fades in whenever it is activated.
#pragma once

#include <optional>

#include "engine/core/game_object.h"

namespace brumax {

class RigRenderer;

class FigureCues : public Component {
 public:
  FigureCues();

  Ref<RigRenderer> figure;
  std::optional<int> strikingOrder;

  // Glows, and plays at `speed` until `Release`. It is drawn at `strikingOrder`, if that is set,
  // until the blow is over.
  void WindUp(float speed);
  void Release();
  // After lying for `delay` seconds.
  Routine FadeAway(float delay);

  void OnCreate() override;
  void OnEnable() override;

 private:
  Routine Fade(float from, float to);
  Routine StepBack();

  int restingOrder = 0;
  RoutineRef steppingBack;
};

}  // namespace brumax
