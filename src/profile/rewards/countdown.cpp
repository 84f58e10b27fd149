/*
 * Splits a wait into days, hours, minutes and seconds, and leaves out the leading units that are
 * zero.
 */
#include "profile/rewards/countdown.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

namespace brumax {

std::string CountdownText(double seconds) {
  const auto total = int64_t(std::max(seconds, 0.0));
  // 93784 seconds give d = 1, h = 26 % 24 = 2, m = 1563 % 60 = 3 and s = 4.
  const int64_t s = total % 60, m = total / 60 % 60, h = total / 3600 % 24, d = total / 86400;
  if (d != 0) return fmt::format("{}D : {:02}H: {:02}M : {:02}S", d, h, m, s);
  if (h != 0) return fmt::format("{:02}H: {:02}M : {:02}S", h, m, s);
  if (m != 0) return fmt::format("{:02}M : {:02}S", m, s);
  return fmt::format("{:02}S", s);
}

}  // namespace brumax
