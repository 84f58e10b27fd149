// The parts of a figure's drawing, each matched with the bone that carries it.
#pragma once

#include "engine/anim/rig.h"
#include "engine/render/painter.h"

namespace brumax {

class RigDrawing {
 public:
  // `skin` names a sheet to use in place of the rig's own. Throws if a part has no bone.
  RigDrawing(const Rig& rig, std::string_view skin);

  // `glow` is added to each part's own colours.
  void Draw(Painter& painter, const std::vector<Rig::Placed>& placed, const Affine& placement,
            Paint paint = {}, Color glow = {0, 0, 0, 0}) const;
  // Around the parts that show, in units from the root.
  Rect Bounds(const std::vector<Rig::Placed>& placed) const;
  // Around the feet alone: the parts that reach down to the ground in the base pose.
  Rect FeetBounds(const std::vector<Rig::Placed>& placed) const;

 private:
  struct Part {
    const Sprite* sprite;
    int bone;
    bool foot = false;
  };

  Rect BoundsOf(const std::vector<Rig::Placed>& placed, bool feetOnly) const;

  const Rig& rig;
  std::vector<Part> parts;
};

}  // namespace brumax
