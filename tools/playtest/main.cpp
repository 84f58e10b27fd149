/*
 * Plays the game by commands from standard input, one to a line, and writes one line of JSON for
 * each to standard output. ReadOptions turns the arguments into the settings of the engine and the
 * rehearsal, and Play sets up the clock, log, engine and scene before it answers lines until the
 * input ends or the game quits. The exit code is the game's own, 1 if the scene doesn't open, or 2
 * with the usage if an exception gets out.
 */
#include <filesystem>
#include <iostream>
#include <sstream>

#include "content/scenes/persistent_objects.h"
#include "content/scenes/scene_list.h"
#include "engine/core/app.h"
#include "engine/core/wall_clock.h"
#include "engine/render/debug_lines.h"
#include "engine/rooms/wire/udp_host.h"
#include "engine/web/web_client.h"
#include "playtest/playtest.h"
#include "playtest/rehearsal.h"

namespace brumax {
namespace {

constexpr const char* kUsage =
    "usage: playtest --data DIR [--seed N] [--size WxH] [--scene NAME] [--rooms HOST:PORT]\n"
    "                [--web BASE_URL] [--realtime] [--outlines]\n"
    "                [--kill-at-step N] [--kill-after-ms N] [--snapshots DIR]\n";

struct Options {
  EngineConfig engine;
  RehearsalOptions rehearsal;
  std::string scene = "Intro";
  bool realtime = false;
};

Options ReadOptions(int count, char** arguments) {
  Options options;
  for (int i = 1; i < count; ++i) {
    const std::string name = arguments[i];
    // Options without a value must be handled before the step to the value below, or they would
    // swallow the next argument.
    if (name == "--realtime") {
      options.realtime = true;
      continue;
    }
    if (name == "--outlines") {
      DebugLines::SetShown(true);
      continue;
    }
    // This moves on to the value, and the loop's own step then goes to the next name. A name at
    // the very end has no value and throws.
    if (++i == count) throw std::invalid_argument(name + " needs a value");
    std::istringstream value(arguments[i]);
    if (name == "--data") {
      options.engine.dataFolder = value.str();
    } else if (name == "--seed") {
      options.engine.seed = Read<uint64_t>(value, "a seed");
    } else if (name == "--size") {
      options.engine.width = Read<int>(value, "a width");
      // The single character between the numbers is skipped unseen: 640x360 gives 640, drops the x
      // and gives 360.
      options.engine.height = Read<int>(value.ignore(), "a height");
      if (std::min(options.engine.width, options.engine.height) < 1) {
        throw std::invalid_argument("the size must be positive");
      }
    } else if (name == "--web") {
      options.engine.services.web = MakeCurlWebClient(value.str());
    } else if (name == "--rooms") {
      options.engine.roomServer = value.str();
      if (!NetAddress::Parse(value.str())) throw std::invalid_argument("--rooms takes HOST:PORT");
    } else if (name == "--kill-at-step") {
      options.rehearsal.killAtStep = Read<int>(value, "a number of steps");
    } else if (name == "--kill-after-ms") {
      options.rehearsal.killAfterMs = Read<int>(value, "a number of milliseconds");
    } else if (name == "--snapshots") {
      options.rehearsal.snapshots = value.str();
    } else if (name == "--scene") {
      options.scene = value.str();
    } else {
      throw std::invalid_argument("unknown option " + name);
    }
  }
  if (options.engine.dataFolder.empty()) throw std::invalid_argument("--data is required");
  return options;
}

int Play(Options options) {
  std::error_code ignored;  // the game reports a folder that it can't write to
  std::filesystem::create_directories(options.engine.dataFolder, ignored);
  // The simulated clock starts at the present time and is in place before the engine is built.
  if (!options.realtime) WallClock::Use(WallClock::Simulated(WallClock::Now()));
  options.engine.scenes = SceneList();
  // The folder is passed on here because options.engine is moved away below; scene and realtime
  // lie outside it and stay usable.
  Rehearsal rehearsal(options.rehearsal, options.engine.dataFolder);
  // Listening starts before the engine exists, so that lines logged during its start are kept too.
  KeepLog();
  Engine engine(std::move(options.engine));
  if (options.scene != "Intro") CreatePersistentObjects();
  if (!engine.Open(options.scene)) return 1;

  Playtest playtest(engine, options.realtime, rehearsal);
  // Quitting is tested before the next line is read, so the quit command gets its answer and the
  // loop then ends without waiting for more input.
  for (std::string line; !App::IsQuitting() && std::getline(std::cin, line);) {
    // An indent of -1 keeps the answer on one line. Replacing bad UTF-8 matters because dump would
    // otherwise throw on it and end the session. The flush lets a caller that waits for the answer
    // go on.
    std::cout << playtest.Answer(line).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n'
              << std::flush;
  }
  return App::ExitCode();
}

}  // namespace
}  // namespace brumax

int main(int count, char** arguments) {
  try {
    return brumax::Play(brumax::ReadOptions(count, arguments));
  } catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n' << brumax::kUsage;
    return 2;
  }
}
