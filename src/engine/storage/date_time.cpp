/*
 * Converts between a count of milliseconds since 1970 and calendar fields or text. Of checks the
 * fields and builds the count, and ToFields takes it apart again. ParseIso reads the fields, hands
 * them to Of and then shifts the result to universal time. The shifts go through operator+, which
 * takes seconds and rounds to whole milliseconds.
 */
#include "engine/storage/date_time.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/wall_clock.h"

namespace brumax {
namespace {

using namespace std::chrono;

bool InRange(int value, int min, int max) { return value >= min && value <= max; }

// The seconds by which "Z" or "+02:00" is ahead of universal time.
std::optional<int> ParseOffset(const std::string& text) {
  if (text == "Z") return 0;
  int hours = 0, minutes = 0, length = 0;
  if (!text.starts_with('+') && !text.starts_with('-')) return std::nullopt;
  // NOLINTNEXTLINE(bugprone-unchecked-string-to-number-conversion): too few digits to overflow
  std::sscanf(text.c_str() + 1, "%2d:%2d%n", &hours, &minutes, &length);
  // %n stores how many characters were read, and only once both numbers were found. For "+02:00"
  // that is 5, and the sign makes 6, the whole size; "+02" leaves it at 0.
  if (size_t(length) + 1 != text.size() || length == 0) return std::nullopt;
  if (!InRange(hours, 0, 14) || !InRange(minutes, 0, 59)) return std::nullopt;
  // "-02:30" gives -60 * 150 = -9000 seconds.
  return (text[0] == '-' ? -60 : 60) * (hours * 60 + minutes);
}

}  // namespace

DateTime DateTime::UniversalNow() {
  DateTime now;
  now.millis = floor<milliseconds>(WallClock::Now().time_since_epoch()).count();
  return now;
}

DateTime DateTime::LocalNow() {
  const DateTime now = UniversalNow();
  const std::time_t instant = now.millis / 1000;
  std::tm local{};
  localtime_r(&instant, &local);
  // tm_gmtoff is the zone's lead over universal time in seconds, with summer time included. The
  // result holds local time as if it were a universal count, so it mustn't be compared with a
  // universal one.
  return now + double(local.tm_gmtoff);
}

std::optional<DateTime> DateTime::Of(Fields f) {
  if (!InRange(f.year, 1, 9999) || !InRange(f.month, 1, 12) || !InRange(f.day, 1, 31) ||
      !InRange(f.hour, 0, 23) || !InRange(f.minute, 0, 59) || !InRange(f.second, 0, 59)) {
    return std::nullopt;
  }
  const year_month_day date = year(f.year) / f.month / f.day;
  // The ranges above let through days that a month lacks, such as 30 February; ok() knows the
  // month lengths and leap years.
  if (!date.ok()) return std::nullopt;
  const auto point = sys_days(date) + hours(f.hour) + minutes(f.minute) + seconds(f.second);
  return DateTime() + double(point.time_since_epoch().count());
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  Fields f;
  int length = 0;
  // NOLINTNEXTLINE(bugprone-unchecked-string-to-number-conversion): too few digits to overflow
  std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &f.year, &f.month, &f.day,
              &f.hour, &f.minute, &f.second, &length);
  // The length stays 0 unless all six numbers were read.
  if (length == 0) return std::nullopt;
  text.remove_prefix(length);
  double fraction = 0;
  if (text.starts_with('.')) {
    text.remove_prefix(1);
    // Any number of digits is taken: ".25" adds 2 * 0.1 and 5 * 0.01.
    for (double place = 0.1; !text.empty() && InRange(text[0], '0', '9'); place /= 10) {
      fraction += (text[0] - '0') * place;
      text.remove_prefix(1);
    }
  }
  const std::optional<DateTime> stated = Of(f);
  // What is left must be exactly the offset. A text without one is refused, since its universal
  // time is unknown.
  const std::optional<int> offset = ParseOffset(std::string(text));
  if (!stated || !offset) return std::nullopt;
  // A clock ahead of universal time shows a later hour, so the offset is subtracted:
  // 23:59:58.5+02:00 becomes 21:59:58.5.
  return *stated + (fraction - *offset);
}

DateTime::Fields DateTime::ToFields() const {
  const sys_time<milliseconds> point{milliseconds(millis)};
  // floor rounds down before 1970 too, where plain division would round towards zero. A count of
  // -1 falls on 1969-12-31 and leaves a positive time of day, 23:59:59.
  const year_month_day date(floor<days>(point));
  const hh_mm_ss time(point - floor<days>(point));
  return {int(date.year()),          int(unsigned(date.month())), int(unsigned(date.day())),
          int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count())};
}

std::string DateTime::SortableText() const {
  const Fields f = ToFields();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", f.year, f.month, f.day, f.hour,
                     f.minute, f.second);
}

DateTime DateTime::operator+(double seconds) const {
  DateTime later;
  later.millis = millis + std::llround(seconds * 1000);
  return later;
}

}  // namespace brumax
