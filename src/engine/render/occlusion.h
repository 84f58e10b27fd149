// What the pieces in front have covered completely so far, pixel by pixel: the ground with the
// skyline on it, a cloud bank, and a crowd's parts piled on one another. Going through a frame from
// its last piece back, it shows which pieces nothing would ever see, and the rectangle of the rest
// that may still show.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace brumax {

class Occlusion {
 public:
  // The screen's size in pixels.
  Occlusion(int width, int height);
  // Nothing covered, on a screen of that size; what was kept for the last is used again.
  void Reset(int width, int height);

  // The whole pixels of the screen (y up) whose centres lie within `area`; empty if none.
  Rect Pixels(const Rect& area) const;
  // Whether every pixel whose centre lies within `area` (screen pixels, y up) is covered.
  bool Hidden(const Rect& area) const;
  // The smallest upright rectangle of whole pixels that holds every pixel of `area` not yet
  // covered and all those within `margin` of one, so that a cut along its sides stays that far from
  // what shows; sides that would reach the edge of `area` are left endless. Empty
  // (`max.x <= min.x`) if all of it is covered.
  Rect Uncovered(const Rect& area, int margin) const;
  // The same for each stretch of `kBandRows` rows of the screen in turn, bands next to one another
  // joined while that adds at most `slack` pixels, the hidden bands between left out: a piece cut
  // to each of these draws far less of itself behind a pile in front of it. Sides at the edge of
  // `area` are endless; none if all of it is covered.
  static constexpr int kBandRows = 4;
  void UncoveredBands(const Rect& area, int margin, int slack, std::vector<Rect>& bands) const;
  // Marks the pixels whose centres lie inside `area` as covered.
  void Cover(const Rect& area);
  // The same for a convex quad, its corners in order either way round, within `clip`.
  void Cover(const std::array<Vec2, 4>& corners, const Rect& clip);

 private:
  // The first or the last column of [from, to) that is not covered in all of the rows
  // [low, high), or -1.
  int FirstOpen(int low, int high, int from, int to) const;
  int LastOpen(int low, int high, int from, int to) const;

  int width, height, words;
  // A bit for each pixel, set where covered; `words` to a row, from the bottom row up.
  std::vector<uint64_t> bits;
};

}  // namespace brumax
