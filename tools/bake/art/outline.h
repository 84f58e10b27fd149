// What the painter needs to know of a part's pixels to draw fewer of them. A few corners around its
// ink, within which it is drawn in place of its whole box: the clear corners of a turned limb cost
// the rasteriser as much as its ink. And where it is opaque: what lies behind that is never drawn.
#pragma once

#include <utility>
#include <vector>

#include "bitmap.h"

namespace brumax::bake {

// In the bitmap's pixels, y down. The ink's box with its corners cut along the diagonals, grown so
// far that no pixel outside it picks up any ink by filtering, even from the texture shrunk to its
// smallest. Empty if that saves too little of the box to pay for its extra triangles.
std::vector<std::pair<double, double>> Outline(const Bitmap& bitmap);

// In the bitmap's pixels: a rectangle that stays wholly opaque when filtered, even from the texture
// shrunk to its smallest, so that it hides what lies behind it. Empty if there is none.
PixelRect Interior(const Bitmap& bitmap);

}  // namespace brumax::bake
