// The engine as a whole: it owns the subsystems and runs them, a frame at a time. There is one at a
// time, and the subsystems' static operations reach the living one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scenes.h"
#include "engine/services/services.h"

namespace brumax {

// What the program that starts the engine decides about the outside world.
struct EngineConfig {
  std::string title;
  std::string dataFolder;
  std::vector<SceneEntry> scenes;
  uint64_t seed = 1;
  Services services{};
  // No window, sound or devices; pictures are drawn only when asked for.
  bool headless = true;
  int width = 1280, height = 720;
  // "HOST:PORT", in place of the room server that services.json names.
  std::string roomServer;
};

class Engine {
 public:
  static constexpr float kFrameSeconds = 1.f / 60;

  explicit Engine(EngineConfig config);
  // Quits as the app does: components hear `OnAppQuit`, then everything is destroyed and stored.
  ~Engine();

  // Opens a scene without waiting for the end of a frame. False if that failed.
  bool Open(std::string_view sceneName);
  void Frame(float realSeconds = kFrameSeconds);
  // Runs frames by the real clock, at most 60 a second, until the app quits. Returns the exit code.
  int Run();

  // The user's folder for this game's files.
  static std::string DefaultDataFolder(const char* studio, const char* game);

 private:
  struct Subsystems;
  std::unique_ptr<Subsystems> subsystems;
};

}  // namespace brumax
