// The log, on stderr. An error means a fault in the game or its data; tests count them.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

namespace brumax {

template <typename... Args>
class Event;

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  template <typename... Args>
  static void Info(fmt::format_string<Args...> text, Args&&... args) {
    Write(LogLevel::Info, fmt::format(text, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Warning(fmt::format_string<Args...> text, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(text, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Error(fmt::format_string<Args...> text, Args&&... args) {
    Write(LogLevel::Error, fmt::format(text, std::forward<Args>(args)...));
  }
  static void Write(LogLevel level, std::string_view line);

  static int ErrorCount();
  static Event<LogLevel, std::string_view>& OnLine();
};

// Runs game code on the engine's behalf: a failure in it is logged and the frame goes on.
template <typename Action>
void Guarded(std::string_view where, Action&& action) {
  try {
    action();
  } catch (const std::exception& failure) {
    Log::Error("{}: {}", where, failure.what());
  }
}

}  // namespace brumax
