// Random numbers. The same seed gives the same draws on every machine.
#pragma once

#include <cstdint>
#include <iterator>

namespace brumax {

// A stream of its own, for what must not disturb the game's draws (sparks, camera noise).
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 1) : state(seed) {}

  uint32_t Next();
  // 0 to 1, both included.
  float Value();
  // Both ends included.
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // `max` is excluded; `min` when the range is empty.
  int Range(int min, int max);

 private:
  uint64_t state;
};

// The game's one stream.
class Random {
 public:
  static void Seed(uint64_t seed) { stream = RandomStream(seed); }
  static float Value() { return stream.Value(); }
  static float Range(float min, float max) { return stream.Range(min, max); }
  static int Range(int min, int max) { return stream.Range(min, max); }
  // Throws for an empty list.
  template <typename List>
  static auto& Pick(List& list) {
    return list.at(Range(0, int(std::size(list))));
  }

 private:
  static inline RandomStream stream{1};
};

}  // namespace brumax
