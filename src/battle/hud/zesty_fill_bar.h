// A bar of two layers: on a fall the outer one drops and the inner one trails after it, and on a
// rise the inner one jumps and the outer one catches up.
#pragma once

#include "engine/core/game_object.h"
#include "toolkit/tween/zestor.h"

namespace brumax {

class UiImage;

class ZestyFillBar : public Component {
 public:
  float duration = 0.5f;
  Ref<UiImage> outerFill, innerFill;

  void OnCreate() override;
  void SetValue(float normalisedValue);

 private:
  TweenOf<float> innerZestor, outterZestor;
  float lastValue = 0;
};

}  // namespace brumax
