// A date and time of day, without a zone: whether it is local or universal is up to its holder.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brumax {

class DateTime {
 public:
  struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  };

  // The device's clock.
  static DateTime LocalNow();
  static DateTime UniversalNow();

  // Nothing for a date or time that doesn't exist, or lies outside the years 1 to 9999.
  static std::optional<DateTime> Of(Fields fields);
  // The universal time of an ISO 8601 text with an offset, such as 2024-03-09T23:59:58.5+02:00.
  static std::optional<DateTime> ParseIso(std::string_view text);

  Fields ToFields() const;
  // 2024-03-09 23:59:58
  std::string SortableText() const;

  // Spans of time are in seconds.
  DateTime operator+(double seconds) const;
  double operator-(DateTime earlier) const { return double(millis - earlier.millis) / 1000; }
  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t millis = 0;  // since the start of 1970
};

}  // namespace brumax
