#include "engine/render/occlusion.h"

namespace brumax {
namespace {

constexpr int kNone = 1 << 28;

// The pixels whose centres lie within [from, to], and those whose centres lie strictly inside: on
// an edge, the rasteriser may give a centre to either side.
struct Pixels {
  int first, end;
};
Pixels Touched(float from, float to) {
  return {int(std::ceil(from - 0.5f)), int(std::floor(to - 0.5f)) + 1};
}
Pixels Filled(float from, float to) {
  return {int(std::floor(from - 0.5f)) + 1, int(std::ceil(to - 0.5f))};
}

}  // namespace

Occlusion::Occlusion(int width)
    : low(size_t(std::max(width, 0)), kNone), high(low.size(), -kNone) {}

Occlusion::Rows Occlusion::Uncovered(const Rect& area) const {
  const Pixels columns = Touched(area.min.x, area.max.x), rows = Touched(area.min.y, area.max.y);
  const int left = std::max(0, columns.first), right = std::min(int(low.size()), columns.end);
  const int bottom = rows.first, top = rows.end;
  // A sliver between the centres draws nothing.
  if (left >= right || bottom >= top) return {area.max.y, area.max.y};
  bool fromBottom = true, fromTop = true;
  int bottomRun = kNone, topRun = -kNone;
  for (int x = left; x < right && (fromBottom || fromTop); ++x) {
    fromBottom &= low[x] <= bottom;
    fromTop &= high[x] >= top;
    bottomRun = std::min(bottomRun, high[x]);
    topRun = std::max(topRun, low[x]);
  }
  Rows open{area.min.y, area.max.y};
  if (fromBottom) open.low = std::max(open.low, float(bottomRun));
  if (fromTop) open.high = std::min(open.high, float(topRun));
  return open;
}

void Occlusion::Cover(const Rect& area) {
  const Pixels columns = Filled(area.min.x, area.max.x), rows = Filled(area.min.y, area.max.y);
  const int left = std::max(0, columns.first), right = std::min(int(low.size()), columns.end);
  const int bottom = rows.first, top = rows.end;
  if (bottom >= top) return;
  for (int x = left; x < right; ++x) {
    if (bottom <= high[x] && low[x] <= top) {
      low[x] = std::min(low[x], bottom);
      high[x] = std::max(high[x], top);
    } else if (top - bottom > high[x] - low[x]) {
      // Of two runs apart, the longer hides more.
      low[x] = bottom;
      high[x] = top;
    }
  }
}

}  // namespace brumax
