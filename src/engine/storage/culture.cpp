/*
 * Turns numbers and dates into text in the device's manner and reads such text back. OfDevice
 * derives the settings from the C library's locale data, and the two text writers follow them. The
 * readers depend less on the settings: ParseFloat takes either separator, and ParseDateTime looks
 * only at the runs of digits, their order and an AM or PM mark. Current hands out one shared
 * object that starts with the defaults; OfDevice doesn't change it.
 */
#include "engine/storage/culture.h"

#include <fmt/core.h>
#include <langinfo.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <vector>

namespace brumax {
namespace {

constexpr char kDigits[] = "0123456789";
constexpr size_t kNowhere = std::string_view::npos;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != kNowhere; }

// Succeeds only if the number fills the whole text between the blanks, so "12abc" gives nothing.
template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == kNowhere) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
  // from_chars takes no plus sign, so it is removed here. In "+-5" it stays, or that would pass as
  // -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// The runs are views into the text, which must outlive them. After a run that ends the text, end
// is npos: substr stops at the end and the next search finds nothing.
std::vector<std::string_view> DigitRuns(std::string_view text) {
  std::vector<std::string_view> runs;
  for (size_t at = text.find_first_of(kDigits); at != kNowhere;) {
    const size_t end = text.find_first_not_of(kDigits, at);
    runs.push_back(text.substr(at, end - at));
    at = text.find_first_of(kDigits, end);
  }
  return runs;
}

}  // namespace

Culture Culture::OfDevice() {
  Culture culture;
  const locale_t locale = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK, "", nullptr);
  if (!locale) return culture;
  if (*nl_langinfo_l(RADIXCHAR, locale) == ',') culture.decimalSeparator = ',';

  const std::string_view date = nl_langinfo_l(D_FMT, locale);  // such as "%d.%m.%Y"
  // The order follows from which letter comes first. "%d.%m.%Y" has the day at 1, before the month
  // at 4; "%F" has no day letter, so its F at 1 is below npos and means year first. A format that
  // fits neither test keeps the default, month first.
  const size_t day = date.find_first_of("de");
  if (date.find_first_of("YyF") < day) {
    culture.dateOrder = DateOrder::YearMonthDay;
  } else if (day < date.find_first_of("mb")) {
    culture.dateOrder = DateOrder::DayMonthYear;
  }
  if (const size_t mark = date.find_first_of("./-"); mark != kNowhere) {
    culture.dateSeparator = date[mark];
  }
  culture.twelveHourClock =
      std::string_view(nl_langinfo_l(T_FMT, locale)).find_first_of("rIl") != kNowhere;
  freelocale(locale);
  return culture;
}

Culture& Culture::Current() {
  static Culture current;
  return current;
}

std::string Culture::FloatText(float value) const {
  const float size = std::abs(value);
  // Sizes from 0.0001 up to but not including 10000000 are written without an exponent, and so is
  // zero.
  const bool plain = size == 0 || (size >= 1e-4f && size < 1e7f);
  char buffer[32];
  const auto written =
      std::to_chars(buffer, std::end(buffer), value,
                    plain ? std::chars_format::fixed : std::chars_format::scientific);
  std::string text(buffer, written.ptr);
  std::ranges::replace(text, 'e', 'E');
  std::ranges::replace(text, '.', decimalSeparator);
  return text;
}

std::string Culture::DateTimeText(DateTime time) const {
  // Indexed by DateOrder, so the order here must match the enum's. Arguments 0 to 3 are the year,
  // month, day and separator.
  constexpr const char* kDates[] = {"{1:02}{3}{2:02}{3}{0:04}", "{2:02}{3}{1:02}{3}{0:04}",
                                    "{0:04}{3}{1:02}{3}{2:02}"};
  const DateTime::Fields f = time.ToFields();
  const std::string date =
      fmt::format(fmt::runtime(kDates[int(dateOrder)]), f.year, f.month, f.day, dateSeparator);
  if (!twelveHourClock)
    return fmt::format("{} {:02}:{:02}:{:02}", date, f.hour, f.minute, f.second);
  // The hour runs from 12 through 1 to 11: 0 gives 11 % 12 + 1 = 12, and 13 gives 24 % 12 + 1 = 1.
  return fmt::format("{} {}:{:02}:{:02} {}", date, (f.hour + 11) % 12 + 1, f.minute, f.second,
                     f.hour < 12 ? "AM" : "PM");
}

std::optional<DateTime> Culture::ParseDateTime(std::string_view text) const {
  const std::vector<std::string_view> runs = DigitRuns(text);
  if (runs.size() != 6) return std::nullopt;
  // A run too long for an int becomes -1, which the range checks further down refuse.
  const auto number = [&](int index) { return ParseInt(runs[index]).value_or(-1); };

  DateTime::Fields f{number(2), number(0), number(1), number(3), number(4), number(5)};
  std::string_view year = runs[2];
  // Four digits at the start can only be the year, whatever the culture's order.
  if (runs[0].size() == 4) {
    year = runs[0];
    f = {number(0), number(1), number(2), f.hour, f.minute, f.second};
  } else if (dateOrder == DateOrder::DayMonthYear ||
             text[text.find(runs[0]) + runs[0].size()] == '.') {
    std::swap(f.month, f.day);  // Whoever writes dates with points puts the day first.
  }
  if (year.size() == 2) f.year += 2000;
  if (const bool afternoon = Contains(text, "PM") || Contains(text, "pm");
      afternoon || Contains(text, "AM") || Contains(text, "am")) {
    if (f.hour < 0 || f.hour > 12) return std::nullopt;
    // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
    f.hour = f.hour % 12 + (afternoon ? 12 : 0);
  }
  return DateTime::Of(f);
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  std::string pointed(text);
  // "2,5" becomes "2.5". "1,234.5" ends up with two points and is refused.
  std::ranges::replace(pointed, ',', '.');
  const std::optional<float> number = ParseWhole<float>(pointed);
  // from_chars also reads "inf" and "nan", which don't count as numbers here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace brumax
