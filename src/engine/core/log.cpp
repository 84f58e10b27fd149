/*
 * Sends each line to stderr through one logger and then to the OnLine listeners, counting errors
 * on the way.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/core/event.h"

namespace brumax {
namespace {

int errorCount = 0;

spdlog::logger MakeLogger() {
  spdlog::logger logger("game", std::make_shared<spdlog::sinks::stderr_sink_mt>());
  logger.set_pattern("%T.%e %l: %v");
  return logger;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  // Built on first use, like the event in OnLine, so static initialisers elsewhere can already
  // log.
  static spdlog::logger logger = MakeLogger();
  // Indexed by LogLevel, so the order must match that enum.
  constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  if (level == LogLevel::Error) ++errorCount;
  logger.log(kLevels[size_t(level)], line);
  OnLine().Raise(level, line);
}

int Log::ErrorCount() { return errorCount; }

Event<LogLevel, std::string_view>& Log::OnLine() {
  static Event<LogLevel, std::string_view> event;
  return event;
}

}  // namespace brumax
