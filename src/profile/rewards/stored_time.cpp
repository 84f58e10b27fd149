#include "profile/rewards/stored_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include "engine/storage/culture.h"

namespace brumax {
namespace {

// Every zone is a whole number of quarter hours from universal time, and at most 14 hours.
constexpr double kQuarterHour = 15 * 60;
constexpr double kWidestOffset = 14 * 60 * 60;

double SinceEpoch(DateTime time) { return time - DateTime(); }

bool IsZoneOffset(double seconds) {
  return std::abs(seconds) <= kWidestOffset && std::fmod(seconds, kQuarterHour) == 0;
}

// The culture's reading first, then the one in the other order of day and month if it differs.
std::vector<DateTime> Readings(std::string_view text) {
  Culture culture = Culture::Current();
  std::vector<DateTime> readings;
  const auto read = [&] {
    const std::optional<DateTime> reading = culture.ParseDateTime(text);
    if (reading && std::ranges::find(readings, *reading) == readings.end()) {
      readings.push_back(*reading);
    }
  };
  read();
  culture.dateOrder = culture.dateOrder == Culture::DateOrder::DayMonthYear
                          ? Culture::DateOrder::MonthDayYear
                          : Culture::DateOrder::DayMonthYear;
  read();
  return readings;
}

// The first that isn't after `now`, or else the first.
std::optional<DateTime> Likeliest(const std::vector<DateTime>& moments, DateTime now) {
  if (moments.empty()) return std::nullopt;
  const auto past = std::ranges::find_if(moments, [now](DateTime m) { return m <= now; });
  return past == moments.end() ? moments.front() : *past;
}

// The universal time of a local time of the device's zone as it now stands.
DateTime UniversalOf(DateTime local) {
  const DateTime::Fields f = local.ToFields();
  std::tm fields{};
  fields.tm_year = f.year - 1900;
  fields.tm_mon = f.month - 1;
  fields.tm_mday = f.day;
  fields.tm_hour = f.hour;
  fields.tm_min = f.minute;
  fields.tm_sec = f.second;
  fields.tm_isdst = -1;
  return DateTime() + double(std::mktime(&fields));
}

}  // namespace

StoredTime StoreTime(DateTime moment) {
  const DateTime::Fields f = moment.ToFields();
  return {Culture::Current().DateTimeText(LocalTime(moment)),
          fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", f.year, f.month, f.day, f.hour,
                      f.minute, f.second)};
}

std::optional<DateTime> ReadTime(const StoredTime& stored, DateTime now) {
  const std::vector<DateTime> readings = Readings(stored.local);
  if (const std::optional<DateTime> universal = DateTime::ParseIso(stored.universal)) {
    const auto tellsIt = [&](DateTime local) { return IsZoneOffset(local - *universal); };
    if (std::ranges::any_of(readings, tellsIt)) return universal;
  }
  std::vector<DateTime> moments;
  for (DateTime local : readings) moments.push_back(UniversalOf(local));
  return Likeliest(moments, now);
}

std::optional<DateTime> ReadZonelessText(std::string_view text, DateTime now) {
  return Likeliest(Readings(text), now);
}

DateTime LocalTime(DateTime universal) {
  const auto instant = std::time_t(std::floor(SinceEpoch(universal)));
  std::tm local{};
  localtime_r(&instant, &local);
  return universal + double(local.tm_gmtoff);
}

}  // namespace brumax
