// What a boss shows beside its figure, offline and online.
#pragma once

#include "content/templates/cast/figure.h"

namespace brumax {

// Round its head while it is stunned. They start hidden, as the strip does.
GameObject& AddStars(GameObject& root, const Figure& figure);
// A throbbing glow along the ground, or along a line of sight. Its core shows against red scenery.
GameObject& AddDangerStrip(GameObject& parent, const Rect& area);
GameObject& AddBossBeam(GameObject& root, const Figure& figure, const DataNode& special);

}  // namespace brumax
