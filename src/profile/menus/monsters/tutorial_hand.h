// A hand that shows how to swipe, over and over, until the player has.
#pragma once

#include "engine/core/component.h"
#include "toolkit/tween/zestor.h"

namespace brumax {

class UiImage;
class UiRect;

class TutorialHand : public Component {
 public:
  Ref<UiImage> _handImage;
  Ref<UiRect> _handStart, _handEnd;

  // Not before: the two ends have their places only once the screen has been laid out.
  void OnFirstFrame() override { StartSlideEffect(); }

  void StartSlideEffect();
  void TryStopSlideEffect();

 private:
  Tween _moveEffect;
  bool _isSliding = false;
};

}  // namespace brumax
