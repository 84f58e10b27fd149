// One run of the whole game through playtest. Whatever goes wrong throws, which fails the test at
// that step; so does any error in the game's log, or an unclean exit.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "journeys/driver/process.h"
#include "journeys/driver/sight.h"

namespace brumax {

class Game {
 public:
  using Condition = std::function<bool(const Sight&)>;

  struct Options {
    std::string dataFolder;
    // Empty starts at the intro, as a player does.
    std::string scene;
    uint64_t seed = 1;
    std::vector<std::string> moreArguments;
    // The lengths of the frames in seconds, taken in turn; one length is an even rate.
    std::vector<float> frames = {1.f / 60};
    // Between the looks of `WaitFor`.
    float lookSeconds = 0.1f;
  };

  explicit Game(const Options& options);
  // Quits as the app does.
  ~Game();

  // Any playtest command; returns its answer.
  std::string Do(const std::string& command);
  // The same, but false if the command is refused.
  bool Try(const std::string& command);

  void Step(int frames);
  // As many frames as that takes, and at least one.
  void Pass(float seconds);
  // The seconds that have been stepped.
  double Clock() const { return clock; }
  void Key(const std::string& name, bool down);
  // Down for a frame, and up again.
  void Press(const std::string& key);
  // `phase` is "down", "move" or "up". The next frame sees it.
  void Touch(int finger, std::string_view phase, float x, float y);
  // Down, over and up again, a frame for each.
  void Drag(float fromX, float fromY, float toX, float toY);
  // Waits until a tap would reach the widget, then taps it.
  void Tap(const std::string& name);
  void Taps(std::initializer_list<std::string> names);
  // Waits for the main menu, and closes the window that it may open with.
  void CloseDailyReward();
  Sight Look();
  // Saves `name`.png in the folder that BRUMAX_SHOTS names. Does nothing if that isn't set.
  void Shot(const std::string& name);

  // Lets up to `seconds` pass between looks. `what` names the condition in the failure.
  Sight WaitFor(const std::string& what, const Condition& condition, float seconds = 30);
  Sight WaitForText(const std::string& part, float seconds = 30);
  Sight WaitForScene(const std::string& name, float seconds = 30);

  // As a power cut would, in the middle of whatever `command` takes longer than `delay` to do.
  void Kill(const std::string& command = "", std::chrono::microseconds delay = {});
  // For a journey that provokes errors on purpose.
  void AllowErrors() { errorsAllowed = true; }

 private:
  std::string Ask(const std::string& command);

  Process process;
  bool errorsAllowed = false;
  std::vector<float> frames;
  float lookSeconds;
  size_t nextFrame = 0;
  double clock = 0;
};

// That a visible text contains `part`.
Game::Condition Seeing(std::string part);

}  // namespace brumax
