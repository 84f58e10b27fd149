// A set of the 32 layers that objects can be on.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace brumax {

struct LayerMask {
  uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Of(std::initializer_list<int> layers) {
    LayerMask mask;
    for (int layer : layers) mask.bits |= 1u << layer;
    return mask;
  }
  constexpr bool Has(int layer) const { return bits >> layer & 1; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  bool operator==(const LayerMask&) const = default;
};

}  // namespace brumax
