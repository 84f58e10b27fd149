// Reuses objects made from templates. A scene that spawns holds one manager, built before whatever
// spawns at its creation. Pools are keyed by the template's name, so instances keep their names.
#pragma once

#include <string_view>

#include "engine/core/template.h"

namespace brumax {

// Chooses the holder under which a template's instances are kept.
enum class PoolType { Any, Particle, GameObject, UI };

// For a component on the root of a pooled object.
class IHasPool {
 public:
  // Before the object is activated and placed.
  virtual void OnGet() = 0;
  // Before it is deactivated.
  virtual void OnRelease() = 0;

 protected:
  ~IHasPool() = default;
};

struct GameObjectExtension {
  // The name without its "(Clone)"; empty if it is too short to have one.
  static std::string_view GetRawName(const GameObject& poolObject);
};

class ObjectPoolManager : public Component {
 public:
  // The instance is activated first and placed afterwards.
  static GameObject& SpawnObject(const Template& original, PoolType poolType = PoolType::Any);
  static GameObject& SpawnObject(const Template& original, Vec3 position,
                                 PoolType poolType = PoolType::Any);
  static GameObject& SpawnObject(const Template& objectPrefab, Vec3 position, Quat rotation,
                                 PoolType poolType = PoolType::Any);
  // `position` and `rotation` are local to `parent`.
  static GameObject& SpawnObject(const Template& original, Vec3 position, Quat rotation,
                                 Transform& parent, PoolType poolType = PoolType::Any);
  static GameObject& SpawnObject(const Template& original, Transform& parent,
                                 PoolType poolType = PoolType::Any);
  // The same five forms, giving the instance's T. Null, with a warning, if it has none.
  template <typename T, typename... Placement>
  static Ref<T> SpawnObject(const TemplateOf<T>& original, Placement&&... placement) {
    const Template& untyped = original;
    T* component = SpawnObject(untyped, placement...).template GetComponent<T>();
    if (!component) Log::Warning("Trying to spawn object that has not been pooled");
    return component;
  }

  // Makes one more idle instance ahead of need. It hears neither pool hook.
  static void Stock(const Template& original, PoolType poolType = PoolType::Any);

  // An object that no pool knows is only deactivated, with a warning.
  static void ReleaseObject(GameObject& objectToReturn);
  // Whether a pool of this scene knows its template, so that it may be released.
  static bool IsPooled(const GameObject& object);
  static void ReleaseObject(Component& component) { ReleaseObject(component.gameObject); }

  // Null in a scene without a manager.
  static Transform* GetRootTransfrom(PoolType poolType);

  void OnCreate() override;
};

}  // namespace brumax
