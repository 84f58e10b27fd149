/*
 * Holds the application's state in statics and spreads pause and quit notices to the components
 * that `FindAll` returns. `Start` resets the state for a new run; a quit is only recorded here, as
 * an exit code.
 */
#include "engine/core/app.h"

#include <SDL_misc.h>

#include "engine/core/game_object.h"

namespace brumax {
namespace {

template <typename Hook>
void TellEveryone(Hook hook) {
  for (Component* component : GameObject::FindAll<Component>()) {
    Guarded(component->gameObject.name, [&] { hook(*component); });
  }
}

}  // namespace

void App::Start(std::string folder, bool isHeadless) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  dataFolder = std::move(folder);
  headless = isHeadless;
  paused = false;
  exitCode.reset();
}

void App::Quit(int code) {
  // The first code other than 0 sticks: after `Quit(0)`, `Quit(3)` and `Quit(5)` the result is 3.
  if (ExitCode() == 0) exitCode = code;
}

void App::SetPaused(bool nowPaused) {
  // `exchange` stores the new state and yields the old, so a repeated notice tells nobody.
  if (std::exchange(paused, nowPaused) == nowPaused) return;
  TellEveryone([nowPaused](Component& component) { component.OnAppPause(nowPaused); });
}

void App::AnnounceQuit() {
  TellEveryone([](Component& component) { component.OnAppQuit(); });
}

bool App::OpenUrl(const std::string& url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    Log::Warning("Refused to open {}: not a web address", url);
    return false;
  }
  Log::Info("Opening {}", url);
  return headless || SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace brumax
