#include "engine/render/shrinker.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace brumax {

void Premultiply(std::span<uint8_t> rgba) {
  // (colour × alpha + 127) / 255 without dividing, exactly for every pair of bytes, and without a
  // branch, four pixels at once: red and blue share a word in halves of 16 bits, which their
  // products fit.
  using Words = uint32_t __attribute__((vector_size(16)));
  const auto scaled = [](Words halves, Words alpha) {
    const Words product = (halves & 0x00ff00ff) * alpha + 0x00800080;
    return ((product + ((product >> 8) & 0x00ff00ff)) >> 8) & 0x00ff00ff;
  };
  size_t i = 0;
  for (; i + sizeof(Words) <= rgba.size(); i += sizeof(Words)) {
    Words pixels;
    std::memcpy(&pixels, &rgba[i], sizeof pixels);
    const Words alpha = pixels >> 24;
    pixels = scaled(pixels, alpha) | scaled((pixels >> 8) & 0xff, alpha) << 8 | alpha << 24;
    std::memcpy(&rgba[i], &pixels, sizeof pixels);
  }
  for (; i + 4 <= rgba.size(); i += 4) {
    for (int c = 0; c < 3; ++c) rgba[i + c] = uint8_t((rgba[i + c] * rgba[i + 3] + 127) / 255);
  }
}

void Unpremultiply(std::span<uint8_t> rgba) {
  for (size_t i = 0; i + 4 <= rgba.size(); i += 4) {
    const int alpha = rgba[i + 3];
    if (alpha == 0) continue;
    for (size_t c = i; c < i + 3; ++c) {
      rgba[c] = uint8_t(std::min(255, (rgba[c] * 255 + alpha / 2) / alpha));
    }
  }
}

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
  using Float4 = float __attribute__((vector_size(16)));
  using Bytes4 = uint8_t __attribute__((vector_size(4)));
  const auto at = [&into](int to) { return &into[size_t(to) * 4]; };
  // The sum of the result's pixel that the picture's pixels reach is kept at hand and stored once
  // they move on, with the share that spills into the next one. Each sum is added in the order it
  // always was: a spill is the one straddling pixel's, since the others' add nothing.
  int to = columns.empty() ? 0 : columns[0].to;
  Float4 sum, spill{};
  std::memcpy(&sum, at(to), sizeof sum);
  for (int x = 0; x < width; ++x) {
    const Share& share = columns[x];
    if (share.to != to) {
      std::memcpy(at(to), &sum, sizeof sum);
      to = share.to;
      std::memcpy(&sum, at(to), sizeof sum);
      sum += spill;
      spill = Float4{};
    }
    Bytes4 bytes;
    std::memcpy(&bytes, &pixels[x * 4], sizeof bytes);
    const Float4 value = __builtin_convertvector(bytes, Float4) * weight;
    sum += value * share.weight;
    spill += value * share.rest;
  }
  if (width > 0) std::memcpy(at(to), &sum, sizeof sum);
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
      // Rounded half away from zero: a float and a half add exactly in a double.
      for (const float value : current) {
        finished.push_back(uint8_t(std::clamp(double(value) + 0.5, 0.0, 255.0)));
      }
      current.swap(next);
      std::ranges::fill(next, 0.f);
    }
  }
  return finished;
}

}  // namespace brumax
