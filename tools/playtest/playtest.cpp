/*
 * Carries out one command and answers it with a JSON object. Answer reads the first word, leaves
 * the rest of the line to the function for that command, and turns an exception into an answer
 * with its text, so a bad line doesn't end the session. Frames run only in Step: the tap and type
 * commands take one themselves, while key, stick and touch wait for the next.
 */
#include "playtest/playtest.h"

#include <sstream>
#include <thread>

#include "engine/core/app.h"
#include "engine/render/display.h"

namespace brumax {
namespace {

// Enough for a stall, which the game cuts short to a third of a second.
constexpr float kLongestFrame = 10;

}  // namespace

std::string ReadRest(std::istream& words, const char* what) {
  std::string rest;
  // Leading blanks go but inner ones stay, so a caption of several words arrives whole. A line
  // with nothing more on it throws.
  if (!std::getline(words >> std::ws, rest)) {
    throw std::runtime_error(std::string("expected ") + what);
  }
  return rest;
}

void Playtest::Step(int frames, float seconds) {
  if (frames < 0) throw std::runtime_error("expected a number of frames");
  // Put as a negated range so that NaN, which fails every comparison, is refused as well.
  if (!(seconds > 0 && seconds <= kLongestFrame)) {
    throw std::runtime_error("a frame lasts more than 0 and at most 10 seconds");
  }
  const auto frame = std::chrono::nanoseconds(int64_t(double(seconds) * 1e9));
  while (frames-- > 0 && !App::IsQuitting()) {
    if (realtime) {
      std::this_thread::sleep_until(nextFrameDue);
      // A late frame restarts the schedule from now, so a pause between commands isn't made up by
      // a burst. With 16 ms frames, one due at 100 that runs at 500 makes the next due at 500, and
      // the one after at 516.
      nextFrameDue = std::max(nextFrameDue + frame, std::chrono::steady_clock::now());
    }
    engine.Frame(seconds);
    rehearsal.TakeSnapshot();
  }
}

Json Playtest::Answer(const std::string& line) {
  std::istringstream words(line);
  try {
    Json answer = Json::object();
    const auto command = Read<std::string>(words, "a command");
    if (command == "step") {
      const int frames = Read<int>(words, "a number of frames");
      float seconds = Engine::kFrameSeconds;
      // The length is optional: only blanks after the count keep the default, and anything else
      // must read as a number.
      if (!(words >> std::ws).eof()) seconds = Read<float>(words, "the seconds of a frame");
      Step(frames, seconds);
    } else if (command == "key") {
      Key(words);
    } else if (command == "stick") {
      Stick(words);
    } else if (command == "touch") {
      Touch(words);
    } else if (command == "tap") {
      Tap(ReadRest(words, "a name or caption"));
      Step(1);
    } else if (command == "type") {
      Type(ReadRest(words, "a text"));
      Step(1);
    } else if (command == "shot") {
      const std::string file = ReadRest(words, "a file name");
      Display::Capture().Save(file);
    } else if (command == "look") {
      answer = Look();
    } else if (command == "census") {
      answer = Census();
    } else if (command == "terrain") {
      answer = Terrain();
    } else if (command == "log") {
      answer = TakeLog();
    } else if (command == "quit") {
      App::Quit();
    } else {
      throw std::runtime_error("unknown command: " + command);
    }
    // Set last, since look, census, terrain and log replace the whole object.
    answer["ok"] = true;
    return answer;
  } catch (const std::exception& failure) {
    return {{"ok", false}, {"error", failure.what()}};
  }
}

}  // namespace brumax
