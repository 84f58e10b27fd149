// What the pieces in front have covered completely so far: for each column of pixels, two runs of
// rows, such as the ground with the skyline on it and a cloud bank above. Going through a frame
// from its last piece back, it shows which pieces, or which rows at their top and bottom, nothing
// would ever see.
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace brumax {

class Occlusion {
 public:
  // The screen's width in pixels.
  explicit Occlusion(int width);

  // The rows of `area` (screen pixels, y up) that may still show, between `low` and `high`: the
  // covered rows are cut off its bottom and top. Nothing shows if `low >= high`.
  struct Rows {
    float low, high;
  };
  Rows Uncovered(const Rect& area) const;
  // Marks the whole pixels inside `area` as covered.
  void Cover(const Rect& area);

 private:
  // [low, high) of rows; empty where low > high.
  struct Run {
    int low, high;
  };
  std::vector<std::array<Run, 2>> columns;
};

}  // namespace brumax
