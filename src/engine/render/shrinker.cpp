#include "engine/render/shrinker.h"

#include <algorithm>
#include <cmath>

namespace brumax {

std::vector<Shrinker::Share> Shrinker::Shares(int from, int to) {
  // Each pixel of the picture is shared between at most two of the result's.
  std::vector<Share> shares(size_t(std::max(from, 0)));
  const double step = double(to) / from;
  for (int i = 0; i < from; ++i) {
    const double begin = i * step, end = (i + 1) * step;
    const int first = std::min(int(begin), to - 1);
    const double split = std::min(end, double(first + 1));
    const double rest = first + 1 < to ? std::max(0.0, end - split) : 0;
    shares[i] = {first, float(split - begin), float(rest)};
  }
  return shares;
}

Shrinker::Shrinker(int w, int h, int shrunkW, int shrunkH)
    : width(w),
      columns(Shares(w, shrunkW)),
      rows(Shares(h, shrunkH)),
      current(size_t(shrunkW) * 4),
      next(current.size()) {}

void Shrinker::Accumulate(const uint8_t* pixels, std::vector<float>& into, float weight) const {
  for (int x = 0; x < width; ++x) {
    const Share& share = columns[x];
    float* left = &into[size_t(share.to) * 4];
    for (int c = 0; c < 4; ++c) {
      const float value = float(pixels[x * 4 + c]) * weight;
      left[c] += value * share.weight;
      if (share.rest > 0) left[4 + c] += value * share.rest;
    }
  }
}

std::span<const uint8_t> Shrinker::Add(std::span<const uint8_t> pixels) {
  finished.clear();
  const size_t pitch = size_t(width) * 4;
  for (size_t offset = 0; offset + pitch <= pixels.size() && row < int(rows.size());
       offset += pitch) {
    const Share& share = rows[row++];
    Accumulate(&pixels[offset], current, share.weight);
    if (share.rest > 0) Accumulate(&pixels[offset], next, share.rest);
    const bool last = row == int(rows.size());
    if (share.rest > 0 || last || rows[row].to != share.to) {
      for (const float value : current) {
        finished.push_back(uint8_t(std::clamp(std::lround(value), 0l, 255l)));
      }
      current.swap(next);
      std::ranges::fill(next, 0.f);
    }
  }
  return finished;
}

}  // namespace brumax
