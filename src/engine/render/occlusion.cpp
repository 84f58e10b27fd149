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
    : columns(size_t(std::max(width, 0)), {Run{kNone, -kNone}, Run{kNone, -kNone}}) {}

Occlusion::Rows Occlusion::Uncovered(const Rect& area) const {
  const Pixels across = Touched(area.min.x, area.max.x), rows = Touched(area.min.y, area.max.y);
  const int left = std::max(0, across.first), right = std::min(int(columns.size()), across.end);
  const int bottom = rows.first, top = rows.end;
  // A sliver between the centres draws nothing.
  if (left >= right || bottom >= top) return {area.max.y, area.max.y};
  bool fromBottom = true, fromTop = true;
  int bottomRun = kNone, topRun = -kNone;
  for (int x = left; x < right && (fromBottom || fromTop); ++x) {
    // The highest row covered from below the bottom up, and the lowest from above the top down.
    int up = -kNone, down = kNone;
    for (const Run& run : columns[x]) {
      if (run.low <= bottom) up = std::max(up, run.high);
      if (run.high >= top) down = std::min(down, run.low);
    }
    fromBottom &= up != -kNone;
    fromTop &= down != kNone;
    bottomRun = std::min(bottomRun, up);
    topRun = std::max(topRun, down);
  }
  Rows open{area.min.y, area.max.y};
  if (fromBottom) open.low = std::max(open.low, float(bottomRun));
  if (fromTop) open.high = std::min(open.high, float(topRun));
  return open;
}

void Occlusion::Cover(const Rect& area) {
  const Pixels across = Filled(area.min.x, area.max.x), rows = Filled(area.min.y, area.max.y);
  const int left = std::max(0, across.first), right = std::min(int(columns.size()), across.end);
  if (rows.first >= rows.end) return;
  const auto length = [](const Run& run) { return run.high - run.low; };
  for (int x = left; x < right; ++x) {
    Run added{rows.first, rows.end};
    // It takes in the runs that it meets.
    for (Run& run : columns[x]) {
      if (added.low <= run.high && run.low <= added.high) {
        added = {std::min(added.low, run.low), std::max(added.high, run.high)};
        run = {kNone, -kNone};
      }
    }
    // Of runs apart, the longer hide more.
    Run& shorter = length(columns[x][0]) <= length(columns[x][1]) ? columns[x][0] : columns[x][1];
    if (length(added) > length(shorter)) shorter = added;
  }
}

}  // namespace brumax
