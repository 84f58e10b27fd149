// Covers the screen for a change, and uncovers it again: two seconds of game time each way, during
// which nothing can be touched.
#pragma once

#include "engine/core/game_object.h"
#include "toolkit/tween/zestor.h"

namespace brumax {

class CanvasGroup;

class ScreenFadeTransitor : public Component {
 public:
  using Callback = std::function<void()>;

  Ref<CanvasGroup> canvasGroup;

  void OnCreate() override;

  // Any callback may be empty. During a fade it only replaces the callbacks still to come.
  void Fade(const Callback& OnBegin, Callback OnMid, Callback OnEnd);

 private:
  Tween fadeEffect;
  Callback mid, end;
};

}  // namespace brumax
