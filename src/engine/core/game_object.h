// A named thing in a scene: a transform and the components on it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace brumax {

class GameObject final : public Object {
 public:
  using Builder = std::function<void(GameObject&)>;

  // An empty, active object; at the top level of the scene if it has no parent.
  static GameObject& Create(std::string name, Transform* parent = nullptr);
  // Has `build` put an object together while it sleeps, then wakes it (unless `build` deactivated
  // it). Use this, not `Create`, in a running scene when components need settings before they wake.
  static GameObject& Build(std::string name, Transform* parent, const Builder& build);
  // On this object's layer.
  GameObject& AddChild(std::string childName, Vec2 localPosition = {});

  std::string name;
  std::string tag;
  // 0..31. Set it before the object's colliders wake.
  int layer = 0;
  Transform transform{*this};

  bool IsActive() const { return activeSelf; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);
  // True from `Destroy` until the object goes, at the end of the frame.
  bool IsBeingDestroyed() const { return doomed; }
  // Moves the object to the top level, where scene changes leave it alone.
  void KeepAcrossScenes();

  // On an active object the component wakes at once.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    Component::nextOwner = this;
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Adopt(std::move(component), Component::HooksOf<T>());
    return added;
  }

  // The first component that is a T (a class or an interface), or null.
  template <typename T>
  T* GetComponent() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  // This object's own, then its descendants', depth first.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (T* own = GetComponent<T>()) return own;
    for (const Transform* child : transform.Children()) {
      if (!includeInactive && !child->gameObject.activeSelf) continue;
      if (T* found = child->gameObject.GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <typename T>
  T* GetComponentInParent() const {
    if (T* own = GetComponent<T>()) return own;
    return transform.Parent() ? transform.Parent()->gameObject.GetComponentInParent<T>() : nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> all;
    Collect(all, includeInactive);
    return all;
  }
  // Calls `visit` for each component that is a T, and logs its failures.
  template <typename T = Component, typename Visit>
  void ForEachComponent(Visit visit) const {
    for (size_t i = 0, count = components.size(); i < count; ++i) {
      if (auto* found = dynamic_cast<T*>(components[i].get()))
        Guarded(name, [&] { visit(*found); });
    }
  }

  // Calls the operation on every component that exposes it. False if none does.
  bool Call(std::string_view operation, const CallArgument& argument = {});
  bool Answers(std::string_view operation) const;

  // These search the active objects, in hierarchy order.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindAllWithTag(std::string_view tag);
  template <typename T>
  static std::vector<T*> FindAll() {
    std::vector<T*> all;
    for (const Transform* top : TopLevel()) {
      if (top->gameObject.activeInHierarchy) top->gameObject.Collect(all, false);
    }
    return all;
  }
  static const std::vector<Transform*>& TopLevel();
  // How many objects exist, active or not.
  static int Count();

 private:
  friend class Transform;
  friend class World;

  GameObject(std::string name, Transform* parent);
  ~GameObject() override;

  template <typename T>
  void Collect(std::vector<T*>& all, bool includeInactive) const {
    ForEachComponent<T>([&all](T& found) { all.push_back(&found); });
    for (const Transform* child : transform.Children()) {
      if (includeInactive || child->gameObject.activeSelf) {
        child->gameObject.Collect(all, includeInactive);
      }
    }
  }
  void Adopt(std::unique_ptr<Component> component, unsigned hooks);
  bool IsUnderConstruction() const;
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);

  std::vector<std::unique_ptr<Component>> components;
  bool activeSelf = true, activeInHierarchy = false;
  bool underConstruction = false, doomed = false, persistent = false;
};

// Destroys at the end of the frame in which `delay` (scaled seconds) runs out. From then on the
// components' steps are no longer called.
void Destroy(GameObject& object, float delay = 0);
void Destroy(Component& component);

}  // namespace brumax
