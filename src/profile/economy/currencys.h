// A coin or gem that flies to its counter, rings there and is gone.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace brumax {

class Currencys : public Component {
 public:
  Currencys() { Expose("Move", &Currencys::Move); }

  // The counter's tag. That object has an `AudioSource`.
  std::string TargetTag;
  // The flight's length in seconds.
  float Speed = 0.5f;
  AudioClip coinSfx;

  void OnEnable() override;

 private:
  void Move();
  Routine MoveUiToPosition(Vec2 target, float seconds);

  Ref<GameObject> TargetPosition;
};

}  // namespace brumax
