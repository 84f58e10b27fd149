// The way sentries and villagers face about: by turning, where other actors mirror their scale.
#pragma once

#include "engine/core/transform.h"

namespace brumax {

// `isFlipped` is true while it faces right.
inline void TurnTowards(Transform& self, const Transform& target, bool& isFlipped) {
  const float ahead = target.Position().x - self.Position().x;
  if (ahead == 0 || (ahead > 0) == isFlipped) return;
  isFlipped = !isFlipped;
  self.SetLocalScale(self.LocalScale() * Vec3(1, 1, -1));
  self.Rotate({0, 180, 0});
}

}  // namespace brumax
