// The moments that waits are measured from, as the profile keeps them. Older versions stored only
// the device's local date-time in the words of its culture, and read it back as the local time of
// whatever zone and language the device had by then: travelling east paid a wait early, travelling
// west held it up, and a new language swapped day and month. That text stays as it was, and the
// same moment in universal time goes alongside, so the wait is measured on a clock without zones.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/date_time.h"

namespace brumax {

struct StoredTime {
  std::string local;      // the device's culture's text, as older versions wrote it
  std::string universal;  // ISO 8601 in universal time; empty in a profile of an older version
};

// The texts that keep `moment`, a universal time.
StoredTime StoreTime(DateTime moment);

// The universal moment that was stored, or nothing if the local text doesn't read. The universal
// text is trusted only while the local one still tells the same moment in some zone, so a local
// text rewritten by an older version wins. Without it, the local text is read in the zone of now,
// in the culture's order of day and month unless only the other order gives a past moment.
std::optional<DateTime> ReadTime(const StoredTime& stored, DateTime now);

// A culture's text of a moment on a clock without zones, such as the internet's: in the culture's
// order of day and month unless only the other order gives a moment before `now`.
std::optional<DateTime> ReadZonelessText(std::string_view text, DateTime now);

// The device's local time at that universal moment.
DateTime LocalTime(DateTime universal);

}  // namespace brumax
