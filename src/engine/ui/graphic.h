// Something drawn in a `UiRect`.
#pragma once

#include "engine/ui/ui_rect.h"

namespace brumax {

class Painter;

class Graphic : public Component {
 public:
  Color color;
  // Whether a finger stops here rather than reaching what lies beneath. Controls always stop one.
  bool blocksPointer = false;

  // `tint` is `color` as faded by the groups around it.
  virtual void Draw(Painter& painter, const UiRect& rect, Color tint) = 0;
};

}  // namespace brumax
