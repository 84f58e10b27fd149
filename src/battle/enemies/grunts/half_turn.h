// The way sentries and villagers face about: by turning, where other actors mirror their scale.
#pragma once

#include "engine/core/transform.h"

namespace brumax {

inline void TurnTowards(Transform& self, const Transform& target) {
  const float ahead = target.Position().x - self.Position().x;
  // Read from the rotation, not remembered, because the pool straightens what it hands out.
  const bool isFlipped = self.Right().x < 0;
  if (ahead == 0 || (ahead > 0) == isFlipped) return;
  self.SetLocalScale(self.LocalScale() * Vec3(1, 1, -1));
  self.Rotate({0, 180, 0});
}

}  // namespace brumax
