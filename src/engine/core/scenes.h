// The list of scenes, and the change from one to the next at the end of a frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace brumax {

class GameObject;

// A scene's builder fills in one root object, which wakes when it is complete.
struct SceneEntry {
  std::string name;
  std::function<void(GameObject& root)> build;
};

// A load whose scene takes over only once it is allowed to.
struct SceneLoad {
  bool allowActivation = true;
  bool isDone = false;
};

class Scenes {
 public:
  // A scene's index is its place in `list`.
  explicit Scenes(std::vector<SceneEntry> list);
  ~Scenes();

  // The last request of a frame wins, and replaces a held one. An unknown scene is logged as an
  // error and changes nothing (null is returned).
  static std::shared_ptr<SceneLoad> Load(int index);
  static std::shared_ptr<SceneLoad> Load(std::string_view name);

  // -1 for an unknown name.
  static int IndexOf(std::string_view name);
  // -1 and empty before the first scene.
  static int ActiveIndex();
  static std::string_view ActiveName();
  // Between the old scene's destruction and the new one's building.
  static Event<>& OnUnloaded();

  // The engine's step. A scene that fails to build is logged and quits the app with a failure.
  void ChangeIfRequested();

 private:
  static inline Scenes* current = nullptr;

  std::vector<SceneEntry> list;
  int active = -1, requested = -1;
  std::shared_ptr<SceneLoad> request;
  Event<> unloaded;
};

}  // namespace brumax
