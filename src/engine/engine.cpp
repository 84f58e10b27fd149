/*
 * Sets up the global services and the subsystems in order, drives them through each frame and
 * takes them down again. A frame goes from input and network through fixed steps, frame steps and
 * late steps to sending, sound and picture. Destruction, scene changes and the storage commit come
 * last, when no component step is running. Run repeats this until the app quits or a signal
 * arrives.
 */
#include "engine/engine.h"

#include <SDL_filesystem.h>

#include <csignal>

#include "engine/audio/audio.h"
#include "engine/core/app.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/frame_pacer.h"
#include "engine/input/devices.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/display.h"
#include "engine/render/particle_system.h"
#include "engine/rooms/network.h"
#include "engine/storage/culture.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "engine/ui/ui.h"

namespace brumax {
namespace {

// The signal handler does nothing but set this flag; Run looks at it between frames, so the
// shutdown happens in ordinary code.
volatile std::sig_atomic_t stopSignalled = 0;

}  // namespace

// Members are built in this order and destroyed in reverse, so the display, declared first,
// outlives all the others.
struct Engine::Subsystems {
  explicit Subsystems(EngineConfig& config)
      : display(config.title, config.width, config.height, config.headless),
        network(config.roomServer),
        scenes(std::move(config.scenes)) {}

  Display display;
  PhysicsWorld physics;
  World world;
  Input input;
  Devices devices{!App::IsHeadless()};
  Ui ui;

  Audio audio{!App::IsHeadless()};
  Network network;

  Scenes scenes;
};

Engine::Engine(EngineConfig config) {
  if (!config.headless) {
    for (int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopSignalled = 1; });
  }
  // Must come before the subsystems are built, as their initializers ask App::IsHeadless().
  App::Start(config.dataFolder, config.headless);
  Time::Reset();
  Random::Seed(config.seed);
  ParticleSystem::Seed(config.seed);
  Culture::Current() = Culture::OfDevice();
  Services::Current() = config.services;
  Storage::Open(App::DataFolder());
  Preferences::Open();
  subsystems = std::make_unique<Subsystems>(config);
  Scenes::OnUnloaded().Add(&subsystems->display, &Display::DropTextures);
  Scenes::OnUnloaded().Add([network = &subsystems->network] { network->SceneUnloaded(); });
}

Engine::~Engine() {
  App::AnnounceQuit();
  // Done while all subsystems still exist, so that the last hooks can use them. The commit
  // follows, to include what those hooks stored.
  subsystems->world.DestroyAll();
  Storage::Commit();
  Services::Current() = {};
}

bool Engine::Open(std::string_view sceneName) {
  const auto load = Scenes::Load(sceneName);
  subsystems->scenes.ChangeIfRequested();
  // Null for an unknown name; `isDone` stays false if the builder threw.
  return load && load->isDone;
}

void Engine::Frame(float realSeconds) {
  World& world = subsystems->world;
  Time::BeginFrame(realSeconds);

  subsystems->display.PollEvents();
  subsystems->ui.HandleInput();
  subsystems->input.NotifyActions();

  subsystems->network.Receive();

  world.RunFirstFrames();
  // May run no step or several. At 60 frames a second and normal scale, the first frame gathers
  // 0.0167 s and runs none; the second reaches 0.0333 s, runs one and keeps 0.0133 s.
  while (Time::NextFixedStep()) {
    world.RunFixedSteps();
    subsystems->physics.Step();
    world.ResumeFixedStepWaits();
  }
  subsystems->physics.Interpolate();
  world.RunFrameSteps();
  world.ResumeRoutines();
  world.RunAnimation();
  world.RunLateSteps();
  subsystems->network.Send();

  subsystems->audio.Update();

  subsystems->display.Present();

  world.ResumeEndOfFrameWaits();
  subsystems->input.EndFrame();
  world.DestroyDoomed();
  // After the doomed are gone and before the commit, so that what the old scene stores as it is
  // destroyed is written in this frame.
  subsystems->scenes.ChangeIfRequested();

  Storage::Commit();
}

int Engine::Run() {
  FramePacer pacer;
  while (!App::IsQuitting() && !stopSignalled) Frame(pacer.WaitForFrame());
  return App::ExitCode();
}

std::string Engine::DefaultDataFolder(const char* studio, const char* game) {
  // SDL allocates the path, so SDL_free must release it; the returned string is a copy.
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(studio, game), SDL_free);
  if (path) return path.get();
  Log::Error("There is no folder for the player's files; using the current one");
  return ".";
}

}  // namespace brumax
