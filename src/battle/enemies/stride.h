// A walk that an AI asks for in its frame step and that every fixed step of the next frame takes.
// `AIUtility::MoveToPosition` goes a fixed step's worth, so calling it once a frame would slow an
// enemy down whenever frames are longer than fixed steps.
#pragma once

#include "battle/common/ai_utility.h"

namespace brumax {

class Stride {
 public:
  // As `AIUtility::MoveToPosition`, once a frame. A frame that doesn't ask stands still.
  void Toward(Vec2 targetPostion, float moveSpeed, bool flying = false) {
    target = targetPostion;
    speed = moveSpeed;
    flies = flying;
    askedIn = Time::FrameCount();
  }
  // From the fixed step.
  void Take(RigidBody& body) const {
    if (askedIn + 1 == Time::FrameCount()) AIUtility::MoveToPosition(body, target, speed, flies);
  }

 private:
  Vec2 target;
  float speed = 0;
  bool flies = false;
  uint64_t askedIn = std::numeric_limits<uint64_t>::max();
};

}  // namespace brumax
