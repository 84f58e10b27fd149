/*
 * Formats a float to about seven significant digits, then trims what carries no information.
 */
#include "engine/core/number_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace brumax {

std::string NumberText(float value) {
  if (value == 0) return "0";
  if (!std::isfinite(value)) return fmt::format("{}", value);
  const int wholeDigits = int(std::floor(std::log10(std::abs(value)))) + 1;
  // 12.5 has two whole digits, so it gets five decimals: "12.50000", trimmed to "12.5".
  std::string text = fmt::format("{:.{}f}", value, std::max(0, 7 - wholeDigits));
  // Without a point, as in "1234560", the zeros at the end count.
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

}  // namespace brumax
