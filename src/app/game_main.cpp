/*
 * Fills in an engine configuration, starts the engine with it and runs the game from the scene
 * "Intro". The exit code is 1 if that scene doesn't open or a standard exception escapes,
 * otherwise what `Run` returns.
 */
#include <random>

#include "content/scenes/scene_list.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/display.h"
#include "engine/web/web_client.h"

int main() {
  using namespace brumax;
  try {
    EngineConfig config;
    config.title = "Brumax Fray";
    config.dataFolder = Engine::DefaultDataFolder("Orvalis", "Brumax Fray");
    config.scenes = SceneList();
    config.seed = std::random_device()();
    config.services.web = MakeCurlWebClient();
    config.headless = false;
    Engine engine(std::move(config));
    Display::SetIcon("portraits/bramok");
    return engine.Open("Intro") ? engine.Run() : 1;
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return 1;
  }
}
