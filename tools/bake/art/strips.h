// A wide sprite is cut into upright strips of equal width, each drawn only between the heights
// where it has ink. Where that leaves out enough clear pixels, the sheet also stores it strip by
// strip, each trimmed to its own ink, so that the sky above a skyline takes no texture.
#pragma once

#include <vector>

#include "bitmap.h"

namespace brumax::bake {

struct Strip {
  // The sprite's pixels that drawing the strip reads: its columns with a pixel that filtering
  // reaches each way, and the rows where those have ink with a clear row each way. No rows if
  // there is no ink. Beyond the sprite, its edge repeats.
  PixelRect kept;
  // The longest run of rows that are opaque all across it, [first, end), less a row at each end
  // that filtering mixes with what lies beyond; empty if there is none.
  int solidFirst = 0, solidEnd = 0;
};

// `count` strips across `bitmap`; strip i covers its columns [width * i / count, width * (i + 1) /
// count) in real numbers.
std::vector<Strip> CutIntoStrips(const Bitmap& bitmap, int count);

// Whether storing the strips each on its own, `gap` apart, takes at most `share` of the pixels
// that the whole sprite takes. Never for a sprite without ink, which must lie somewhere.
bool StoredInStrips(const std::vector<Strip>& strips, const Bitmap& bitmap, int gap, double share);

}  // namespace brumax::bake
