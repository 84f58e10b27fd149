/*
 * Turns each call into one command line for the playtest process and reads one line back. Do
 * throws when a command is refused, while Try only reports it. Step is the one place that advances
 * clock, and Pass, Press and the waits all go through it. WaitFor takes turns between Look and
 * Pass, and since Look throws on logged errors, each wait also notices them.
 */
#include "journeys/driver/game.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

namespace brumax {
namespace {

std::vector<std::string> Arguments(const Game::Options& options) {
  std::vector<std::string> arguments = options.moreArguments;
  arguments.insert(arguments.end(),
                   {"--data", options.dataFolder, "--seed", std::to_string(options.seed)});
  if (!options.scene.empty()) arguments.insert(arguments.end(), {"--scene", options.scene});
  return arguments;
}

// Searches the plain text, so the answer has to be JSON without a space after the colon.
bool IsOk(const std::string& answer) { return answer.find("\"ok\":true") != std::string::npos; }

}  // namespace

Game::Game(const Options& options)
    : process("playtest", Arguments(options)),
      frames(options.frames),
      lookSeconds(options.lookSeconds) {}

// After Kill there is nothing left to end. The last look catches errors logged since the one
// before, but is skipped while an exception is already on its way. EXPECT_NO_THROW matters here,
// as an exception that left a destructor would end the whole test program.
Game::~Game() {
  if (!process.IsRunning()) return;
  if (std::uncaught_exceptions() == 0) {
    EXPECT_NO_THROW(Look());
  }
  EXPECT_EQ(process.End(), 0) << "playtest did not end cleanly";
}

// Each command must have its answer read before the next is sent, or later answers would belong to
// the wrong commands.
std::string Game::Ask(const std::string& command) {
  process.WriteLine(command);
  if (auto answer = process.ReadLine()) return *answer;
  throw std::runtime_error("The game ended before it answered: " + command);
}

std::string Game::Do(const std::string& command) {
  std::string answer = Ask(command);
  if (!IsOk(answer)) throw std::runtime_error(command + ": " + answer);
  return answer;
}

bool Game::Try(const std::string& command) { return IsOk(Ask(command)); }

// An even rate needs just one command. Otherwise each frame is sent alone, and nextFrame carries
// the pattern on between calls: with lengths 0.01 and 0.03, Step(3) runs 0.01, 0.03, 0.01 and the
// next call begins at 0.03.
void Game::Step(int count) {
  if (frames.size() == 1) {
    Do(fmt::format("step {} {}", count, frames[0]));
    clock += double(count) * frames[0];
    return;
  }
  for (; count > 0; --count) {
    const float length = frames[std::exchange(nextFrame, (nextFrame + 1) % frames.size())];
    Do(fmt::format("step 1 {}", length));
    clock += length;
  }
}

void Game::Pass(float seconds) {
  // The small slack keeps rounding from adding a frame. At 60 frames a second, 0.1 seconds takes 6
  // frames, and 0 seconds still takes 1.
  const double until = clock + seconds - 1e-6;
  int count = 0;
  for (double at = clock; count == 0 || at < until; ++count) {
    at += frames[(nextFrame + size_t(count)) % frames.size()];
  }
  Step(count);
}

void Game::Key(const std::string& name, bool down) {
  Do(fmt::format("key {} {}", name, down ? "down" : "up"));
}

void Game::Press(const std::string& key) {
  Key(key, true);
  Step(1);
  // The second step lets a frame pass with the key up, so that two presses in a row stay apart.
  Key(key, false);
  Step(1);
}

void Game::Touch(int finger, std::string_view phase, float x, float y) {
  Do(fmt::format("touch {} {} {} {}", finger, phase, x, y));
}

void Game::Drag(float fromX, float fromY, float toX, float toY) {
  Touch(0, "down", fromX, fromY);
  Step(1);
  for (const char* phase : {"move", "up"}) {
    Touch(0, phase, toX, toY);
    Step(1);
  }
}

void Game::Tap(const std::string& name) {
  WaitFor("the button " + name, [&](const Sight& sight) { return sight.Button(name); });
  Do("tap " + name);
  Step(2);
}

void Game::Taps(std::initializer_list<std::string> names) {
  for (const std::string& name : names) Tap(name);
}

void Game::CloseDailyReward() {
  WaitForScene("MainMenu");
  Pass(0.5f);
  // Refusal is fine here, as the window may not have opened.
  if (Try("tap Close")) Step(2);
}

Sight Game::Look() {
  Sight sight = Sight::Parse(Do("look"));
  if (sight.errors > 0 && !errorsAllowed) {
    throw std::runtime_error("The game logged an error (see above)\n" + sight.Describe());
  }
  return sight;
}

void Game::Shot(const std::string& name) {
  if (const char* folder = std::getenv("BRUMAX_SHOTS")) {
    Do(fmt::format("shot {}/{}.png", folder, name));
  }
}

Sight Game::WaitFor(const std::string& what, const Condition& condition, float seconds) {
  // What the condition itself lets pass doesn't count.
  for (double waited = 0;;) {
    Sight sight = Look();
    if (condition(sight)) return sight;
    if (waited >= seconds - 1e-6) {
      throw std::runtime_error(fmt::format("Waited in vain for {}\n{}", what, sight.Describe()));
    }
    const double before = clock;
    Pass(lookSeconds);
    waited += clock - before;
  }
}

Sight Game::WaitForText(const std::string& part, float seconds) {
  return WaitFor("the text " + part, Seeing(part), seconds);
}

Sight Game::WaitForScene(const std::string& name, float seconds) {
  return WaitFor(
      "the scene " + name, [&](const Sight& sight) { return sight.scene == name; }, seconds);
}

// The answer is never read. End also marks the process as no longer running, so the destructor
// returns at once.
void Game::Kill(const std::string& command, std::chrono::microseconds delay) {
  process.WriteLine(command);
  std::this_thread::sleep_for(delay);
  process.End(SIGKILL);
}

Game::Condition Seeing(std::string part) {
  // The condition owns its text, so it can outlive the caller's string.
  return [part = std::move(part)](const Sight& sight) { return sight.Shows(part); };
}

}  // namespace brumax
