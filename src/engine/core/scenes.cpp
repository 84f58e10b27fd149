/*
 * Changes scenes in two stages: a static call only notes the wanted index on the living instance,
 * and the engine's step later destroys the old scene and builds the new one. The caller and this
 * class share the load object, through which the caller can hold the change back or learn that it
 * is done. A living Scenes is needed by all static calls.
 */
#include "engine/core/scenes.h"

#include "engine/core/app.h"
#include "engine/core/world.h"

namespace brumax {

Scenes::Scenes(std::vector<SceneEntry> list) : list(std::move(list)) { current = this; }

Scenes::~Scenes() { current = nullptr; }

std::shared_ptr<SceneLoad> Scenes::Load(int index) {
  if (index < 0 || index >= int(current->list.size())) {
    Log::Error("There is no scene {}", index);
    return nullptr;
  }
  current->requested = index;
  return current->request = std::make_shared<SceneLoad>();
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name) {
  if (const int index = IndexOf(name); index >= 0) return Load(index);
  Log::Error("There is no scene named {}", name);
  return nullptr;
}

int Scenes::IndexOf(std::string_view name) {
  const auto found = std::ranges::find(current->list, name, &SceneEntry::name);
  return found == current->list.end() ? -1 : int(found - current->list.begin());
}

int Scenes::ActiveIndex() { return current->active; }

std::string_view Scenes::ActiveName() {
  return current->active < 0 ? std::string_view() : current->list[current->active].name;
}

Event<>& Scenes::OnUnloaded() { return current->unloaded; }

void Scenes::ChangeIfRequested() {
  if (!request || !request->allowActivation) return;
  // Taken out before the hooks run, with a copy of the index, so that a Load they make stays
  // pending for the next call.
  const auto load = std::exchange(request, nullptr);
  const int next = requested;
  World::Current().DestroyScene();
  unloaded.Raise();
  active = next;
  try {
    GameObject::Build(list[active].name, nullptr, list[active].build);
    load->isDone = true;
  } catch (const std::exception& failure) {
    Log::Error("Can't open {}: {}", list[active].name, failure.what());
    App::Quit(1);
  }
}

}  // namespace brumax
