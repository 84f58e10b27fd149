/*
 * Advances a 64-bit state and scales its 32-bit draws to floats and integers.
 */
#include "engine/core/random.h"

namespace brumax {

// SplitMix64: every seed, 0 included, starts a good sequence.
uint32_t RandomStream::Next() {
  uint64_t z = state += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return uint32_t((z ^ z >> 31) >> 32);
}

// 24 bits fit a float exactly, so the largest draw gives exactly 1.
float RandomStream::Value() { return float(Next() >> 8) / float((1 << 24) - 1); }

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, because max - min can overflow an int.
  const auto count = uint64_t(int64_t{max} - min);
  return int(min + int64_t(Next() * count >> 32));
}

}  // namespace brumax
