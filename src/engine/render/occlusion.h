// What the pieces in front have covered completely so far, pixel by pixel: the ground with the
// skyline on it, a cloud bank, and a crowd's parts piled on one another. Going through a frame from
// its last piece back, it shows which pieces nothing would ever see, and the bands of the rest that
// may still show.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace brumax {

class Occlusion {
 public:
  // The screen's size in pixels.
  Occlusion(int width, int height);

  // The whole pixels of the screen (y up) whose centres lie within `area`; empty if none.
  Rect Pixels(const Rect& area) const;
  // Whether every pixel whose centre lies within `area` (screen pixels, y up) is covered.
  bool Hidden(const Rect& area) const;
  // Upright rectangles of whole pixels, one above another and none overlapping, that hold every
  // pixel of `area` not yet covered and all those within `margin` of one: a cut along their sides
  // stays that far from what shows. Sides that reach the edge of `area` are left endless. Rows
  // whose widths differ by little share a band; all share one if `single`.
  void Bands(const Rect& area, int margin, bool single, std::vector<Rect>& bands) const;
  // Marks the pixels whose centres lie inside `area` as covered.
  void Cover(const Rect& area);

 private:
  // Whole pixels [first, end); empty where first >= end.
  struct Span {
    int first, end;
  };
  // The first or the last column of [from, to) in `row` that is not covered, or -1.
  int FirstOpen(int row, int from, int to) const;
  int LastOpen(int row, int from, int to) const;

  int width, height, words;
  // A bit for each pixel, set where covered; `words` to a row, from the bottom row up.
  std::vector<uint64_t> bits;
};

}  // namespace brumax
