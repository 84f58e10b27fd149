/*
 * Measures each upright strip of a sprite for ink and for its longest opaque run, then weighs the
 * pixels of the trimmed strips against those of the whole sprite.
 */
#include "strips.h"

#include <algorithm>
#include <tuple>

namespace brumax::bake {
namespace {

std::pair<int, int> SolidRows(const Bitmap& bitmap, int left, int right) {
  left = std::max(left, 0), right = std::min(right, bitmap.width);
  int best = 0, bestEnd = 0, run = 0;
  for (int y = 0; y < bitmap.height; ++y) {
    bool opaque = true;
    for (int x = left; x < right && opaque; ++x) opaque = bitmap.At(x, y).a == 255;
    run = opaque ? run + 1 : 0;
    if (run > best) best = run, bestEnd = y + 1;
  }
  // Opaque rows 10 to 19 of a taller bitmap give [10, 20), which shrinks to [11, 19); a run of two
  // inner rows shrinks to nothing.
  int first = bestEnd - best, end = bestEnd;
  // Beyond the bitmap the edge repeats, so only an end inside it is mixed.
  if (first > 0) ++first;
  if (end < bitmap.height) --end;
  return end > first ? std::pair(first, end) : std::pair(0, 0);
}

}  // namespace

std::vector<Strip> CutIntoStrips(const Bitmap& bitmap, int count) {
  std::vector<Strip> strips;
  for (int i = 0; i < count; ++i) {
    // Filtering reaches a pixel further each way; the right end rounds up.
    const int left = bitmap.width * i / count - 1, right = bitmap.width * (i + 1) / count + 2;
    // With a width of 1000 and 7 strips, strip 1 reads columns [141, 287). The crop starts at row
    // 0, so the ink's y needs no shift.
    const PixelRect ink = bitmap.Cropped({left, 0, right - left, bitmap.height}).InkBounds();
    Strip strip{.kept = {left, 0, right - left, 0}};
    if (ink.height > 0) strip.kept = {left, ink.y - 1, right - left, ink.height + 2};
    std::tie(strip.solidFirst, strip.solidEnd) = SolidRows(bitmap, left, right);
    strips.push_back(strip);
  }
  return strips;
}

bool StoredInStrips(const std::vector<Strip>& strips, const Bitmap& bitmap, int gap, double share) {
  double apart = 0;
  for (const Strip& strip : strips) {
    if (strip.kept.height > 0) apart += double(strip.kept.width + gap) * (strip.kept.height + gap);
  }
  // `apart` stays 0 without strips or ink, and the answer is then no.
  return apart > 0 && apart <= share * double(bitmap.width + gap) * double(bitmap.height + gap);
}

}  // namespace brumax::bake
