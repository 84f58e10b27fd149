// How the device writes numbers and dates. Stored values are texts of the device's culture, so the
// readers here are generous: a change of language must not cost the player their gold.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/date_time.h"

namespace brumax {

struct Culture {
  enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

  char decimalSeparator = '.';
  char dateSeparator = '/';
  DateOrder dateOrder = DateOrder::MonthDayYear;
  bool twelveHourClock = false;

  // From the locale that the environment names; the defaults above if that isn't installed.
  static Culture OfDevice();
  // The running engine's.
  static Culture& Current();

  // The fewest digits that read back exactly: 2.5, or 1.234568E+07 when very large or small.
  std::string FloatText(float value) const;
  // The short date, a blank and the long time.
  std::string DateTimeText(DateTime time) const;
  std::optional<DateTime> ParseDateTime(std::string_view text) const;
};

// Blanks around the number are allowed. Nothing for any other text, or for a number out of range.
std::optional<int> ParseInt(std::string_view text);
// Takes a point or a comma as the decimal separator: digits are never stored in groups.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace brumax
