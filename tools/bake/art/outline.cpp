#include "outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brumax::bake {
namespace {

// How far from the centre of a pixel filtering can still pick up some of it, in pixels: the texture
// is shrunk to no less than a quarter, which spreads a pixel over the shrunk ones that it touches,
// and filtering reaches one shrunk pixel further. That is 0.5 + 1.5 * 4; a little more keeps it so
// against rounding.
constexpr double kReach = 7;
// A part that would save less of its box than this keeps it: each cut corner adds a triangle, and
// the rasteriser's cost for a triangle is high.
constexpr double kLeastSaving = 0.15;

using Point = std::pair<double, double>;

// Keeps the side of the line where a * x + b * y <= limit.
std::vector<Point> Clip(const std::vector<Point>& polygon, double a, double b, double limit) {
  std::vector<Point> kept;
  const auto side = [&](const Point& p) { return a * p.first + b * p.second - limit; };
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
    const double here = side(from), there = side(to);
    if (here <= 0) kept.push_back(from);
    if ((here < 0 && there > 0) || (here > 0 && there < 0)) {
      const double t = here / (here - there);
      kept.push_back(
          {from.first + (to.first - from.first) * t, from.second + (to.second - from.second) * t});
    }
  }
  return kept;
}

double Area(const std::vector<Point>& polygon) {
  double twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
    twice += from.first * to.second - to.first * from.second;
  }
  return std::abs(twice) / 2;
}

// Drops corners that repeat the last or lie on a straight line through their neighbours.
std::vector<Point> WithoutStraightCorners(const std::vector<Point>& polygon) {
  std::vector<Point> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point &before = polygon[(i + polygon.size() - 1) % polygon.size()], &at = polygon[i],
                &after = polygon[(i + 1) % polygon.size()];
    const double turn = (at.first - before.first) * (after.second - at.second) -
                        (at.second - before.second) * (after.first - at.first);
    if (std::abs(turn) > 1e-9) kept.push_back(at);
  }
  return kept;
}

}  // namespace

std::vector<Point> Outline(const Bitmap& bitmap) {
  constexpr double kNone = std::numeric_limits<double>::infinity();
  // The extent of the inked pixels' centres along x + y and x - y.
  double lowSum = kNone, highSum = -kNone, lowDifference = kNone, highDifference = -kNone;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      const double cx = x + 0.5, cy = y + 0.5;
      lowSum = std::min(lowSum, cx + cy), highSum = std::max(highSum, cx + cy);
      lowDifference = std::min(lowDifference, cx - cy);
      highDifference = std::max(highDifference, cx - cy);
    }
  }
  if (lowSum == kNone) return {};
  const double width = bitmap.width, height = bitmap.height;
  // A square of kReach about each centre reaches twice as far along a diagonal.
  std::vector<Point> polygon{{0, 0}, {width, 0}, {width, height}, {0, height}};
  polygon = Clip(polygon, -1, -1, 2 * kReach - lowSum);
  polygon = Clip(polygon, 1, 1, highSum + 2 * kReach);
  polygon = Clip(polygon, -1, 1, 2 * kReach - lowDifference);
  polygon = Clip(polygon, 1, -1, highDifference + 2 * kReach);
  polygon = WithoutStraightCorners(polygon);
  const double saved = 1 - Area(polygon) / (width * height);
  if (polygon.size() <= 4 || saved < kLeastSaving) return {};
  return polygon;
}

PixelRect Interior(const Bitmap& bitmap) {
  // The largest opaque rectangle, row by row over the height of opaque pixels above each column.
  std::vector<int> above(size_t(bitmap.width) + 1);
  std::vector<int> open;
  PixelRect best;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) above[x] = bitmap.At(x, y).a == 255 ? above[x] + 1 : 0;
    open.clear();
    // Columns whose heights rise; the last column of zero closes every one still open.
    for (int x = 0; x <= bitmap.width; ++x) {
      while (!open.empty() && above[open.back()] >= above[x]) {
        const int height = above[open.back()];
        open.pop_back();
        const int left = open.empty() ? 0 : open.back() + 1;
        if (height * (x - left) > best.width * best.height) {
          best = {left, y + 1 - height, x - left, height};
        }
      }
      open.push_back(x);
    }
  }
  const int reach = int(std::ceil(kReach));
  best = {best.x + reach, best.y + reach, best.width - 2 * reach, best.height - 2 * reach};
  return best.width > 0 && best.height > 0 ? best : PixelRect{};
}

}  // namespace brumax::bake
