// The game without a window, driven by one command a line. See docs/playtest.md.
#pragma once

#include <chrono>
#include <istream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "playtest/rehearsal.h"

namespace brumax {

using Json = nlohmann::json;

class Playtest {
 public:
  Playtest(Engine& engine, bool realtime, Rehearsal& rehearsal)
      : engine(engine), realtime(realtime), rehearsal(rehearsal) {}

  // The answer to one line. A command that can't be carried out throws, which becomes "error".
  Json Answer(const std::string& line);
  // Frames of `seconds` each, as the clock measures them.
  void Step(int frames, float seconds = Engine::kFrameSeconds);

 private:
  Engine& engine;
  bool realtime;
  Rehearsal& rehearsal;
  std::chrono::steady_clock::time_point nextFrameDue;
};

// The next word of a command.
template <typename T>
T Read(std::istream& words, const char* what) {
  T value;
  if (!(words >> value)) throw std::runtime_error(std::string("expected ") + what);
  return value;
}

// The rest of a command, which may hold spaces.
std::string ReadRest(std::istream& words, const char* what);

// What a player could do; each is seen by the next frame.
void Key(std::istream& words);
void Stick(std::istream& words);
void Touch(std::istream& words);
void Tap(const std::string& nameOrCaption);
void Type(const std::string& text);

// What a player could see.
Json Look();
// How many objects and bytes of heap are in use.
Json Census();
// The floors, walls and breakables around the monster, and its own box.
Json Terrain();
// What the game logs from now on, and the lines logged since the last time they were taken.
void KeepLog();
Json TakeLog();
// The first text on a widget, or nothing.
std::string CaptionOf(const GameObject& widget);

}  // namespace brumax
