// The two shapes in which the time services answer. Each `Read` gives universal time, or nothing.
#pragma once

#include <optional>
#include <string>

#include "engine/storage/date_time.h"

namespace brumax {

// {"year":2024,"month":3,"day":9,"hour":23,"minute":59,"seconds":58}
struct TimeFieldsData {
  static std::optional<DateTime> Read(const std::string& body);
};

// {"datetime":"2024-03-09T23:59:58.123+02:00"}
struct WorldTimeData {
  static std::optional<DateTime> Read(const std::string& body);
};

}  // namespace brumax
