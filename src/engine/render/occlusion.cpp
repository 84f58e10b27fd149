#include "engine/render/occlusion.h"

#include <bit>

namespace brumax {
namespace {

constexpr int kBits = 64;
// Rows share a band while none of them is narrower than the band by more than this, in pixels.
constexpr int kBandSlack = 6;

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

Occlusion::Occlusion(int w, int h)
    : width(std::max(w, 0)),
      height(std::max(h, 0)),
      words((width + kBits - 1) / kBits),
      bits(size_t(words) * height) {}

Rect Occlusion::Pixels(const Rect& area) const {
  const Centres across = Touched(area.min.x, area.max.x), up = Touched(area.min.y, area.max.y);
  const Vec2 low(std::max(across.first, 0), std::max(up.first, 0));
  const Vec2 high(std::min(across.end, width), std::min(up.end, height));
  if (low.x >= high.x || low.y >= high.y) return {};
  return {low, high};
}

int Occlusion::FirstOpen(int row, int from, int to) const {
  const uint64_t* line = &bits[size_t(row) * words];
  for (int word = from / kBits; word * kBits < to; ++word) {
    const uint64_t open = ~line[word] & Mask(word * kBits, from, to);
    if (open) return word * kBits + std::countr_zero(open);
  }
  return -1;
}

int Occlusion::LastOpen(int row, int from, int to) const {
  const uint64_t* line = &bits[size_t(row) * words];
  for (int word = (to - 1) / kBits; word >= 0 && (word + 1) * kBits > from; --word) {
    const uint64_t open = ~line[word] & Mask(word * kBits, from, to);
    if (open) return word * kBits + kBits - 1 - std::countl_zero(open);
  }
  return -1;
}

bool Occlusion::Hidden(const Rect& area) const {
  const Rect pixels = Pixels(area);
  for (int row = int(pixels.min.y); row < int(pixels.max.y); ++row) {
    if (FirstOpen(row, int(pixels.min.x), int(pixels.max.x)) >= 0) return false;
  }
  return true;
}

void Occlusion::Bands(const Rect& area, int margin, bool single, std::vector<Rect>& bands) const {
  bands.clear();
  const Rect pixels = Pixels(area);
  const int left = int(pixels.min.x), right = int(pixels.max.x);
  const int bottom = int(pixels.min.y), top = int(pixels.max.y);
  if (left >= right) return;
  // The open columns of each row, then as wide as the rows within `margin` of it and `margin` more.
  static std::vector<Span> shown, kept;
  shown.clear();
  for (int row = bottom; row < top; ++row) {
    const int first = FirstOpen(row, left, right);
    shown.push_back(first < 0 ? Span{right, left} : Span{first, LastOpen(row, first, right) + 1});
  }
  kept.assign(shown.size(), Span{right, left});
  for (int i = 0; i < std::ssize(shown); ++i) {
    if (shown[i].first >= shown[i].end) continue;
    for (int j = std::max(i - margin, 0); j <= std::min(i + margin, int(shown.size()) - 1); ++j) {
      kept[j] = {std::max(std::min(kept[j].first, shown[i].first - margin), left),
                 std::min(std::max(kept[j].end, shown[i].end + margin), right)};
    }
  }
  // Each band: its rows from `from`, its columns, and the width of its narrowest row.
  bool banding = false;
  int from = 0, narrowest = 0;
  Span band{};
  const auto wide = [](const Span& span) { return span.end - span.first; };
  for (int i = 0; i <= std::ssize(kept); ++i) {
    const bool end = i == std::ssize(kept), empty = end || kept[i].first >= kept[i].end;
    if (single && empty && !end) continue;
    if (banding && !empty) {
      const Span joined{std::min(band.first, kept[i].first), std::max(band.end, kept[i].end)};
      const int thinnest = std::min(narrowest, wide(kept[i]));
      if (single || wide(joined) - thinnest <= kBandSlack) {
        band = joined;
        narrowest = thinnest;
        continue;
      }
    }
    if (banding) {
      bands.push_back(
          {{float(band.first), float(bottom + from)}, {float(band.end), float(bottom + i)}});
    }
    banding = !empty;
    if (banding) from = i, band = kept[i], narrowest = wide(kept[i]);
  }
  // Sides at the area's edge cut nothing.
  for (Rect& each : bands) {
    if (each.min.x <= float(left)) each.min.x = -INFINITY;
    if (each.max.x >= float(right)) each.max.x = INFINITY;
    if (each.min.y <= float(bottom)) each.min.y = -INFINITY;
    if (each.max.y >= float(top)) each.max.y = INFINITY;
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
