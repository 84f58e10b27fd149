#include "engine/render/overdraw.h"

namespace brumax {
namespace {

// With y down and the corners clockwise on screen, positive inside. An edge that runs exactly
// through a centre keeps it only if it is a top edge (going right) or a left edge (going up).
bool Inside(Vec2 from, Vec2 to, Vec2 point) {
  const float side = Cross(to - from, point - from);
  if (side != 0) return side > 0;
  const Vec2 along = to - from;
  return along.y < 0 || (along.y == 0 && along.x > 0);
}

}  // namespace

OverdrawCounter::OverdrawCounter(int w, int h)
    : width(w), height(h), counts(size_t(std::max(w, 0)) * std::max(h, 0)) {}

void OverdrawCounter::AddTriangle(Vec2 a, Vec2 b, Vec2 c, const Rect& clip) {
  if (Cross(b - a, c - a) == 0) return;
  if (Cross(b - a, c - a) < 0) std::swap(b, c);
  const Vec2 low = glm::max(glm::min(glm::min(a, b), c), clip.min);
  const Vec2 high = glm::min(glm::max(glm::max(a, b), c), clip.max);
  const int left = std::max(0, int(std::floor(low.x))), top = std::max(0, int(std::floor(low.y)));
  const int right = std::min(width, int(std::ceil(high.x)));
  const int bottom = std::min(height, int(std::ceil(high.y)));
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const Vec2 centre{float(x) + 0.5f, float(y) + 0.5f};
      if (!clip.Contains(centre)) continue;
      if (Inside(a, b, centre) && Inside(b, c, centre) && Inside(c, a, centre)) {
        ++counts[size_t(y) * width + x];
      }
    }
  }
}

Overdraw OverdrawCounter::Result() const {
  Overdraw result;
  double total = 0;
  const int across = (width + kRasterTile - 1) / kRasterTile;
  std::vector<double> tiles(size_t(across) * ((height + kRasterTile - 1) / kRasterTile));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint16_t count = counts[size_t(y) * width + x];
      total += count;
      result.most = std::max(result.most, int(count));
      tiles[size_t(y / kRasterTile) * across + x / kRasterTile] += count;
    }
  }
  if (!counts.empty()) result.mean = total / double(counts.size());
  if (!tiles.empty()) result.busiestTile = std::ranges::max(tiles) / (kRasterTile * kRasterTile);
  return result;
}

}  // namespace brumax
