/*
 * Holds values that other players sent against the kinds that a rule lists, by type and by range.
 */
#include "engine/rooms/network_rules.h"

namespace brumax {
namespace {

// Two counts of this size add up to 2,000,000,000, which still fits an int.
constexpr int kMaxCount = 1'000'000'000;

bool IsOfKind(const NetValue& value, ValueKind kind) {
  const auto* count = std::get_if<int>(&value);
  const auto* number = std::get_if<float>(&value);
  const auto* point = std::get_if<Vec2>(&value);
  switch (kind) {
    case ValueKind::Flag:
      return std::holds_alternative<bool>(value);
    case ValueKind::Count:
      return count && *count >= 0 && *count <= kMaxCount;
    case ValueKind::Amount:
      // Infinity would pass the comparison with 0, so it needs a test of its own.
      return number && std::isfinite(*number) && *number >= 0;
    case ValueKind::Fraction:
      return number && *number >= 0 && *number <= 1;
    case ValueKind::Sign:
      return number && std::abs(*number) == 1;
    case ValueKind::Place:
      return point && IsPlace(*point);
  }
  return false;
}

}  // namespace

bool IsPlace(Vec2 point) {
  // A coordinate that is not a number fails these comparisons.
  return std::abs(point.x) <= kMaxCoordinate && std::abs(point.y) <= kMaxCoordinate;
}

bool Fits(const NetValues& values, const std::vector<ValueKind>& kinds) {
  // Lists of different lengths are unequal, so a missing or extra value fails too.
  return std::ranges::equal(values, kinds, IsOfKind);
}

}  // namespace brumax
