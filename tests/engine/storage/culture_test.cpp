/*
 * Checks that numbers and dates written as text under several cultures read back to the same
 * value, and that malformed text is refused as a whole. Most tables pair a value with its exact
 * text, so one loop tests both writing and reading. ParseFloat takes no culture and so has to
 * accept either decimal sign, while a date is parsed by the culture that wrote it.
 */
#include "engine/storage/culture.h"

#include <gtest/gtest.h>

namespace brumax {
namespace {

const Culture kPlain;
const Culture kAmerican{.twelveHourClock = true};
const Culture kGerman{',', '.', Culture::DateOrder::DayMonthYear};
const Culture kBritish{'.', '/', Culture::DateOrder::DayMonthYear};
const Culture kSwedish{',', '-', Culture::DateOrder::YearMonthDay};

std::string Sortable(std::optional<DateTime> time) { return time ? time->SortableText() : "none"; }

TEST(Culture, FloatsReadBackExactly) {
  // 12345678 is below 2^24, so a float holds it exactly and the exponent form must carry all eight
  // digits.
  const std::tuple<Culture, float, const char*> cases[] = {
      {kPlain, 2.5f, "2.5"},
      {kGerman, -2.5f, "-2,5"},
      {kPlain, 1'000'000, "1000000"},
      {kPlain, 0.1f, "0.1"},
      {kGerman, 12'345'678, "1,2345678E+07"},
      {kPlain, 0.00001f, "1E-05"},
  };
  for (const auto& [culture, value, text] : cases) {
    EXPECT_EQ(culture.FloatText(value), text);
    EXPECT_EQ(ParseFloat(text), value);
  }
  // A number followed by a letter or a second comma is refused, and 1E+99 is beyond the largest
  // float, about 3.4E+38.
  for (const char* text : {"", "x", "1.5x", "1,2,3", "nan", "inf", "1E+99"}) {
    EXPECT_FALSE(ParseFloat(text)) << text;
  }
  // 2147483648 is one more than a 32-bit int can hold.
  for (const char* text : {"", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
  EXPECT_EQ(ParseInt(" +12 "), 12);
}

TEST(Culture, DatesReadBackInTheirOwnCulture) {
  // Day 9 and month 3 stay a valid date when swapped, so only the comparison reveals a wrong
  // order. Hour 0 must become 12 AM on a twelve-hour clock.
  const DateTime time = *DateTime::Of({2024, 3, 9, 0, 5, 58});
  const std::pair<Culture, const char*> cases[] = {
      {kPlain, "03/09/2024 00:05:58"},   {kAmerican, "03/09/2024 12:05:58 AM"},
      {kGerman, "09.03.2024 00:05:58"},  {kBritish, "09/03/2024 00:05:58"},
      {kSwedish, "2024-03-09 00:05:58"},
  };
  for (const auto& [culture, text] : cases) {
    EXPECT_EQ(culture.DateTimeText(time), text);
    EXPECT_EQ(Sortable(culture.ParseDateTime(text)), "2024-03-09 00:05:58");
  }
  EXPECT_EQ(Sortable(kPlain.ParseDateTime("3/9/2024 1:05:58 PM")), "2024-03-09 13:05:58");
  // Dots put the day first even for a culture that writes the month first.
  EXPECT_EQ(Sortable(kPlain.ParseDateTime("09.03.2024 13:05:58")), "2024-03-09 13:05:58");
  for (const char* text : {"", "soon", "02/30/2024 10:00:00", "03/09/2024 24:00:00",
                           "03/09/99999999999 10:00:00", "03/09/2024 13:00:00 PM"}) {
    EXPECT_FALSE(kPlain.ParseDateTime(text)) << text;
  }
}

TEST(DateTime, IsoTextsBecomeUniversalTime) {
  // The offset is subtracted: 01:30 at +02:00 is 23:30 the day before, and 22:00 at -03:30 runs
  // into the next year. Fractions of a second are dropped, and a text without a complete zone is
  // refused.
  const std::pair<const char*, const char*> cases[] = {
      {"2024-03-10T01:30:00.123456+02:00", "2024-03-09 23:30:00"},
      {"2024-12-31T22:00:00-03:30", "2025-01-01 01:30:00"},
      {"2024-03-09T23:59:58Z", "2024-03-09 23:59:58"},
      {"2024-03-09T23:59:58", "none"},
      {"2024-03-09T23:59:58+", "none"},
      {"2024-13-09T23:59:58Z", "none"},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(Sortable(DateTime::ParseIso(text)), expected);
}

}  // namespace
}  // namespace brumax
