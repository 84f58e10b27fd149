// Waiting times: their units and how they are shown.
#pragma once

#include <string>

namespace brumax {

enum class TimeType { Seconds, Minutes, Hours, Days };

constexpr double SecondsIn(TimeType unit) {
  constexpr double kLengths[] = {1, 60, 60 * 60, 24 * 60 * 60};
  return kLengths[int(unit)];
}

// "1D : 02H: 00M : 00S", "01H: 05M : 09S", "04M : 02S" or "07S". A wait that is over shows "00S".
std::string CountdownText(double seconds);

}  // namespace brumax
