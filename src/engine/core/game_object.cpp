/*
 * Creates, wakes, searches and dismantles the objects of the scene hierarchy. Creating, building
 * and switching objects all lead to RefreshActivity, which first settles the active state of a
 * whole subtree and only then calls the components in it, since those calls can run game code that
 * looks at other objects. Destroy just hands its target to the current World; the destructor does
 * the dismantling, children before components.
 */
#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace brumax {
namespace {

int objectCount = 0;

// Stops, and returns the object, when `found` says so.
template <typename Test>
GameObject* SearchActive(const std::vector<Transform*>& transforms, const Test& found) {
  for (Transform* transform : transforms) {
    GameObject& object = transform->gameObject;
    // Skips the whole subtree as well, since nothing below an inactive object can be active.
    if (!object.IsActiveInHierarchy()) continue;
    if (found(object)) return &object;
    if (GameObject* below = SearchActive(transform->Children(), found)) return below;
  }
  return nullptr;
}

}  // namespace

GameObject::GameObject(std::string name, Transform* parent) : name(std::move(name)) {
  ++objectCount;
  transform.Attach(parent);
}

GameObject::~GameObject() {
  while (!transform.children.empty()) delete &transform.children.back()->gameObject;
  while (!components.empty()) {
    // Taken off the list before it dies at the end of this scope, so a lookup made while it is
    // being destroyed finds only the components that are still whole.
    const auto last = std::move(components.back());
    components.pop_back();
  }
  transform.Detach();
  --objectCount;
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
  auto& object = *new GameObject(std::move(name), parent);  // owned by its place in the hierarchy
  object.RefreshActivity();
  return object;
}

GameObject& GameObject::Build(std::string name, Transform* parent, const Builder& build) {
  auto& object = *new GameObject(std::move(name), parent);
  object.underConstruction = true;
  try {
    build(object);
    // Part of something larger is checked with the whole.
    if (!parent || !parent->gameObject.IsUnderConstruction()) {
      // `true` reaches components below children that `build` deactivated.
      for (Component* component : object.GetComponentsInChildren<Component>(true)) {
        component->OnBuilt();
      }
    }
  } catch (...) {
    // underConstruction is still set here, so an object whose build failed stays asleep until it
    // goes.
    Destroy(object);
    throw;
  }
  // Must be cleared before the refresh, which treats an object under construction as inactive.
  // Within an outer Build the parent is still asleep, so this object stays asleep too and wakes
  // with the whole.
  object.underConstruction = false;
  object.RefreshActivity();
  return object;
}

GameObject& GameObject::AddChild(std::string childName, Vec2 localPosition) {
  GameObject& child = Create(std::move(childName), &transform);
  // The child is already active but has no components yet, so no collider has met the default
  // layer.
  child.layer = layer;
  child.transform.SetLocalPosition(localPosition);
  return child;
}

bool GameObject::IsUnderConstruction() const {
  return underConstruction ||
         (transform.parent && transform.parent->gameObject.IsUnderConstruction());
}

void GameObject::Adopt(std::unique_ptr<Component> component, unsigned hooks) {
  Component& added = *components.emplace_back(std::move(component));
  added.hooks = hooks;
  // A component added to an object that is already due for destruction takes over its mark.
  added.doomed = doomed;
  transform.watched |= added.Uses(Component::kTransformChanged);
  added.Create();
  added.Refresh();
}

void GameObject::SetActive(bool active) {
  activeSelf = active;
  RefreshActivity();
}

void GameObject::RefreshActivity() {
  // The hooks may activate other objects, so the list is used as a stack.
  std::vector<Component*>& affected = World::Current().waking;
  // If outer calls hold entries 0 to 4, a nested call works from 5 on and cuts the list back to 5.
  // Indices are used because a nested call may reallocate the list.
  const size_t first = affected.size();
  SpreadActivity(affected);
  const size_t end = affected.size();
  // Two passes, so that all affected components have had Create before the first Refresh runs.
  for (size_t i = first; i < end; ++i) affected[i]->Create();
  for (size_t i = first; i < end; ++i) affected[i]->Refresh();
  affected.resize(first);
}

void GameObject::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = activeSelf && !underConstruction &&
                      (!transform.parent || transform.parent->gameObject.activeInHierarchy);
  // With no change here, nothing below changes either: a child that is itself switched off stops
  // the spread when its parent wakes.
  if (active == activeInHierarchy) return;
  // Set before the children are visited, because they read it from their parent.
  activeInHierarchy = active;
  for (const auto& component : components) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (Transform* child : transform.children) child->gameObject.SpreadActivity(affected);
}

void GameObject::KeepAcrossScenes() {
  persistent = true;
  transform.SetParent(nullptr);
}

bool GameObject::Call(std::string_view operation, const CallArgument& argument) {
  bool answered = false;
  // `|=` does not short-circuit, so later components are called even after one has answered. One
  // that throws is logged and does not count as an answer.
  ForEachComponent([&](Component& component) { answered |= component.Call(operation, argument); });
  return answered;
}

bool GameObject::Answers(std::string_view operation) const {
  return std::ranges::any_of(components, [&](const auto& c) { return c->Answers(operation); });
}

GameObject* GameObject::Find(std::string_view name) {
  return SearchActive(TopLevel(), [name](const GameObject& object) { return object.name == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  return SearchActive(TopLevel(), [tag](const GameObject& object) { return object.tag == tag; });
}

std::vector<GameObject*> GameObject::FindAllWithTag(std::string_view tag) {
  std::vector<GameObject*> all;
  SearchActive(TopLevel(), [&](GameObject& object) {
    if (object.tag == tag) all.push_back(&object);
    // Never accepting a match makes the search visit every active object.
    return false;
  });
  return all;
}

const std::vector<Transform*>& GameObject::TopLevel() { return World::Current().topLevel; }

int GameObject::Count() { return objectCount; }

void Destroy(GameObject& object, float delay) { World::Current().Doom(object, delay); }

void Destroy(Component& component) { World::Current().Doom(component); }

}  // namespace brumax
