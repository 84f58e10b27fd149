#include "engine/render/occlusion.h"

#include <bit>

namespace brumax {
namespace {

constexpr int kBits = 64;
// Rows that `Uncovered` looks at together: going through fewer costs less.
constexpr int kRowsAtOnce = 4;

// The pixels whose centres lie within [from, to], and those whose centres lie strictly inside: on
// an edge, the rasteriser may give a centre to either side.
struct Centres {
  int first, end;
};
Centres Touched(float from, float to) {
  return {int(std::ceil(from - 0.5f)), int(std::floor(to - 0.5f)) + 1};
}
Centres Filled(float from, float to) {
  return {int(std::floor(from - 0.5f)) + 1, int(std::ceil(to - 0.5f))};
}

// The bits of one word that stand for the columns [from, to) of the row, `base` being its first.
uint64_t Mask(int base, int from, int to) {
  const int low = std::max(from - base, 0), high = std::min(to - base, kBits);
  if (low >= high) return 0;
  const uint64_t upToHigh = high == kBits ? ~uint64_t(0) : (uint64_t(1) << high) - 1;
  return upToHigh & ~((uint64_t(1) << low) - 1);
}

}  // namespace

Occlusion::Occlusion(int w, int h) { Reset(w, h); }

void Occlusion::Reset(int w, int h) {
  width = std::max(w, 0);
  height = std::max(h, 0);
  words = (width + kBits - 1) / kBits;
  bits.assign(size_t(words) * height, 0);
}

Rect Occlusion::Pixels(const Rect& area) const {
  const Centres across = Touched(area.min.x, area.max.x), up = Touched(area.min.y, area.max.y);
  const Vec2 low(std::max(across.first, 0), std::max(up.first, 0));
  const Vec2 high(std::min(across.end, width), std::min(up.end, height));
  if (low.x >= high.x || low.y >= high.y) return {};
  return {low, high};
}

int Occlusion::FirstOpen(int low, int high, int from, int to) const {
  for (int word = from / kBits; word * kBits < to; ++word) {
    uint64_t covered = ~uint64_t(0);
    for (int row = low; row < high; ++row) covered &= bits[size_t(row) * words + word];
    const uint64_t open = ~covered & Mask(word * kBits, from, to);
    if (open) return word * kBits + std::countr_zero(open);
  }
  return -1;
}

int Occlusion::LastOpen(int low, int high, int from, int to) const {
  for (int word = (to - 1) / kBits; word >= 0 && (word + 1) * kBits > from; --word) {
    uint64_t covered = ~uint64_t(0);
    for (int row = low; row < high; ++row) covered &= bits[size_t(row) * words + word];
    const uint64_t open = ~covered & Mask(word * kBits, from, to);
    if (open) return word * kBits + kBits - 1 - std::countl_zero(open);
  }
  return -1;
}

bool Occlusion::Hidden(const Rect& area) const {
  const Rect pixels = Pixels(area);
  const int bottom = int(pixels.min.y), top = int(pixels.max.y);
  for (int low = bottom; low < top; low += kRowsAtOnce) {
    const int high = std::min(low + kRowsAtOnce, top);
    if (FirstOpen(low, high, int(pixels.min.x), int(pixels.max.x)) >= 0) return false;
  }
  return true;
}

Rect Occlusion::Uncovered(const Rect& area, int margin) const {
  const Rect pixels = Pixels(area);
  const int left = int(pixels.min.x), right = int(pixels.max.x);
  const int below = int(pixels.min.y), above = int(pixels.max.y);
  if (below >= above) return {};
  // Rows are looked at a few together; a column is open in them if it is in any.
  const auto upTo = [&](int low) { return std::min(low + kRowsAtOnce, above); };
  const auto open = [&](int low, int high) { return FirstOpen(low, high, left, right) >= 0; };
  // The lowest and the highest rows with a pixel open, and between them the columns.
  int bottom = below, top = below + (above - 1 - below) / kRowsAtOnce * kRowsAtOnce;
  while (bottom < above && !open(bottom, upTo(bottom))) bottom += kRowsAtOnce;
  if (bottom >= above) return {};
  while (top > bottom && !open(top, upTo(top))) top -= kRowsAtOnce;
  int first = right, last = left - 1;
  for (const int low : {bottom, top}) {
    first = std::min(first, FirstOpen(low, upTo(low), left, right));
    last = std::max(last, LastOpen(low, upTo(low), left, right));
  }
  // Rows between can only widen the columns, until they reach the area's sides.
  for (int low = bottom + kRowsAtOnce; low < top && (first > left || last < right - 1);
       low += kRowsAtOnce) {
    if (first > left) {
      if (const int column = FirstOpen(low, upTo(low), left, first); column >= 0) first = column;
    }
    if (last < right - 1) last = std::max(last, LastOpen(low, upTo(low), last + 1, right));
  }
  // The lowest and the highest open rows themselves.
  while (!open(bottom, bottom + 1)) ++bottom;
  top = upTo(top) - 1;
  while (!open(top, top + 1)) --top;
  // Sides at the area's edge cut nothing.
  const auto side = [](int at, int edge, float beyond) { return at == edge ? beyond : float(at); };
  return {{side(std::max(first - margin, left), left, -INFINITY),
           side(std::max(bottom - margin, below), below, -INFINITY)},
          {side(std::min(last + 1 + margin, right), right, INFINITY),
           side(std::min(top + 1 + margin, above), above, INFINITY)}};
}

void Occlusion::UncoveredBands(const Rect& area, int margin, int slack,
                               std::vector<Rect>& bands) const {
  bands.clear();
  const Rect pixels = Pixels(area);
  const int left = int(pixels.min.x), right = int(pixels.max.x);
  const int below = int(pixels.min.y), above = int(pixels.max.y);
  // Rows [low, high) and the columns [first, end) open in any of them, widened by the margin.
  struct Band {
    int low, high, first, end;
    int Area() const { return (high - low) * (end - first); }
  };
  Band group{};
  bool grouping = false;
  // The pixels of the bands that the group joins, each as wide as it need be.
  int joined = 0;
  // The group follows one that it was not joined to, and they meet without a margin.
  bool follows = false;
  const auto close = [&](bool next) {
    Band band = group;
    // A margin of what is hidden about it, as across the sides.
    if (!follows) band.low = std::max(band.low - margin, below);
    if (!next) band.high = std::min(band.high + margin, above);
    const auto side = [](int at, int edge, float beyond) {
      return at == edge ? beyond : float(at);
    };
    bands.push_back({{side(band.first, left, -INFINITY), side(band.low, below, -INFINITY)},
                     {side(band.end, right, INFINITY), side(band.high, above, INFINITY)}});
    grouping = false;
    follows = next;
  };
  for (int low = below; low < above;) {
    const int high = std::min((low / kBandRows + 1) * kBandRows, above);
    const int first = FirstOpen(low, high, left, right);
    if (first < 0) {
      if (grouping) close(false);
      follows = false;
    } else {
      const Band band{low, high, std::max(first - margin, left),
                      std::min(LastOpen(low, high, first, right) + 1 + margin, right)};
      if (grouping) {
        const Band both{group.low, high, std::min(group.first, band.first),
                        std::max(group.end, band.end)};
        if (both.Area() - joined - band.Area() > slack) {
          close(true);
        } else {
          group = both;
        }
      }
      if (!grouping) {
        group = band;
        grouping = true;
        joined = 0;
      }
      joined += band.Area();
    }
    low = high;
  }
  if (grouping) close(false);
}

void Occlusion::Cover(const std::array<Vec2, 4>& corners, const Rect& clip) {
  float low = INFINITY, high = -INFINITY;
  for (const Vec2& corner : corners) {
    low = std::min(low, corner.y);
    high = std::max(high, corner.y);
  }
  const Centres up = Filled(std::max(low, clip.min.y), std::min(high, clip.max.y));
  for (int row = std::max(up.first, 0); row < std::min(up.end, height); ++row) {
    // Where the row's centre line crosses the sides.
    const float y = float(row) + 0.5f;
    float from = INFINITY, to = -INFINITY;
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
      if ((a.y < y) == (b.y < y)) continue;
      const float x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
      from = std::min(from, x);
      to = std::max(to, x);
    }
    if (from >= to) continue;
    Cover({{std::max(from, clip.min.x), float(row)}, {std::min(to, clip.max.x), float(row + 1)}});
  }
}

void Occlusion::Cover(const Rect& area) {
  const Centres across = Filled(area.min.x, area.max.x), up = Filled(area.min.y, area.max.y);
  const int left = std::max(across.first, 0), right = std::min(across.end, width);
  if (left >= right) return;
  for (int row = std::max(up.first, 0); row < std::min(up.end, height); ++row) {
    uint64_t* line = &bits[size_t(row) * words];
    for (int word = left / kBits; word * kBits < right; ++word) {
      line[word] |= Mask(word * kBits, left, right);
    }
  }
}

}  // namespace brumax
