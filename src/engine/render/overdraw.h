// Counts how many times each pixel of a frame is written, as the rasteriser would: a pixel belongs
// to a triangle when its centre lies inside, or on a top or left edge.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace brumax {

// The software renderer gives each square of the screen this many pixels a side to one thread, so a
// pile within one of them sets the frame's time, whatever the rest of the screen costs.
inline constexpr int kRasterTile = 64;

struct Overdraw {
  // Writes per pixel of the frame, the clearing left out.
  double mean = 0;
  int most = 0;
  // Writes per pixel of the busiest of those squares, counted from the top left.
  double busiestTile = 0;
};

class OverdrawCounter {
 public:
  OverdrawCounter(int width, int height);

  // In pixels from the top left, within `clip` (whole pixels, from the top left too).
  void AddTriangle(Vec2 a, Vec2 b, Vec2 c, const Rect& clip);
  Overdraw Result() const;

 private:
  int width, height;
  std::vector<uint16_t> counts;
};

}  // namespace brumax
