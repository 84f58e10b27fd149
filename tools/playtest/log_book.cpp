/*
 * Keeps the log's lines from KeepLog on, until TakeLog hands them over.
 */
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "playtest/playtest.h"

namespace brumax {
namespace {

// Indexed by the value of LogLevel, so the order must follow that enum.
constexpr const char* kLevels[] = {"info", "warning", "error"};

std::vector<std::string>& Lines() {
  static std::vector<std::string> lines;
  return lines;
}

}  // namespace

void KeepLog() {
  Log::OnLine().Add([](LogLevel level, std::string_view line) {
    Lines().push_back(fmt::format("{}: {}", kLevels[int(level)], line));
  });
}

// The exchange leaves an empty list behind, so a line is answered once.
Json TakeLog() { return {{"lines", std::exchange(Lines(), {})}}; }

}  // namespace brumax
