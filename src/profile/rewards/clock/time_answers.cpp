/*
 * Reads a time service's JSON answer into a time, and logs the reason where it refuses one itself.
 */
#include "profile/rewards/clock/time_answers.h"

#include "engine/core/log.h"
#include "engine/storage/record.h"

namespace brumax {
namespace {

constexpr char kNotJson[] = "the answer is not a JSON object";

std::nullopt_t Refuse(std::string_view reason) {
  Log::Warning("Time parse exception: {}", reason);
  return std::nullopt;
}

}  // namespace

// This shape carries no offset, so the result is universal time only because the address asks for
// UTC.
std::optional<DateTime> TimeFieldsData::Read(const std::string& body) {
  const std::optional<Record> answer = Record::Parse(body);
  if (!answer) return Refuse(kNotJson);
  DateTime::Fields f;
  const bool whole = answer->Read("year", f.year) && answer->Read("month", f.month) &&
                     answer->Read("day", f.day) && answer->Read("hour", f.hour) &&
                     answer->Read("minute", f.minute) && answer->Read("seconds", f.second);
  const std::optional<DateTime> time = DateTime::Of(f);
  // The chain of reads stops at the first field that fails, yet the time is made from the fields
  // regardless, so both results have to hold.
  return whole && time ? time : Refuse("the fields don't make a date and time");
}

std::optional<DateTime> WorldTimeData::Read(const std::string& body) {
  const std::optional<Record> answer = Record::Parse(body);
  if (!answer) return Refuse(kNotJson);
  // A text that can't be read logs nothing here; FetchTime warns about the address in either case.
  return DateTime::ParseIso(answer->Get<std::string>("datetime", ""));
}

}  // namespace brumax
