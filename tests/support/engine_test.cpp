/*
 * Starts and ends the engine around each test, with the log watched throughout, and turns errors
 * left unclaimed into test failures. Step and Pass move time on in whole frames.
 */
#include "support/engine_test.h"

#include "engine/core/wall_clock.h"

namespace brumax {

EngineTest::EngineTest() {
  // Listening begins before the engine starts, so errors from its start count as well.
  logListener = Log::OnLine().Add([this](LogLevel level, std::string_view line) {
    lines.emplace_back(line);
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  using namespace std::chrono;
  WallClock::Use(WallClock::Simulated(sys_days(2026y / March / 14) + 12h));
  config.dataFolder = dataFolder.Path();
  config.scenes = {{"First", [](GameObject&) {}}, {"Second", [](GameObject&) {}}};
  Restart();
}

EngineTest::~EngineTest() {
  // The engine quits while the listener is still in place, so errors logged on the way out are
  // caught.
  engine.reset();
  Log::OnLine().Remove(logListener);
  for (const std::string& error : errors) ADD_FAILURE() << "Logged an error: " << error;
}

void EngineTest::Restart() {
  // Without this, the new engine would be built while the old one still had the data folder.
  engine.reset();
  engine = std::make_unique<Engine>(config);
}

void EngineTest::Step(int frames) {
  while (frames-- > 0) engine->Frame();
}

// Rounds to the nearest frame: 2.9 seconds are 174 frames.
void EngineTest::Pass(float seconds) { Step(int(std::lround(seconds / Engine::kFrameSeconds))); }

bool EngineTest::WasLogged(std::string_view part) const {
  return std::ranges::any_of(lines, [part](const auto& l) { return l.find(part) != l.npos; });
}

}  // namespace brumax
