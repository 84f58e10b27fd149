// Thin outlines over the world, which show a developer where the game probes and strikes. They are
// off, and cost next to nothing, unless a tool asks for them.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace brumax {

class Painter;

class DebugLines {
 public:
  static void SetShown(bool shown);
  // Raised before each picture, for outlines that are always to be seen.
  static Event<>& OnDraw();

  // In world coordinates. Each shows until the next frame begins.
  static void Line(Vec2 from, Vec2 to, Color color);
  static void Box(const Rect& area, Color color, const Affine& placement = {});
  // An area with round ends, and so a circle if it is square.
  static void Capsule(const Rect& area, Color color, const Affine& placement = {});

  // The display's step, with the painter's view set to the camera's.
  static void Draw(Painter& painter);
};

}  // namespace brumax
