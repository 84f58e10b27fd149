// A tongue is a line of two points, its root and its tip.
#pragma once

#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace brumax {

class LineRenderer;

// Out to `longest` in `duration` seconds, and back in as many.
Routine FlickTongue(Ref<LineRenderer> line, Vec3 longest, float duration);
Routine RetractTongue(Ref<LineRenderer> line, float duration);

}  // namespace brumax
