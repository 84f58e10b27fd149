// A named recipe for an object. Cheap to copy; a default-made one is empty.
#pragma once

#include <memory>
#include <string>

#include "engine/core/game_object.h"

namespace brumax {

class Template {
 public:
  Template() = default;
  Template(std::string name, GameObject::Builder build);

  explicit operator bool() const { return recipe != nullptr; }
  const std::string& Name() const;

  // A new instance, named "<name>(Clone)", with the local placement its builder gives it.
  GameObject& Instantiate(Transform* parent = nullptr) const;
  // It is put at this world position and rotation before it wakes, and then given to `prepare`.
  GameObject& Instantiate(Vec3 position, Quat rotation = {}, Transform* parent = nullptr,
                          const GameObject::Builder& prepare = {}) const;

 private:
  struct Recipe {
    std::string name;
    GameObject::Builder build;
  };
  const Recipe& GetRecipe() const;

  std::shared_ptr<const Recipe> recipe;
};

// A template whose root object carries a T.
template <typename T>
class TemplateOf : public Template {
 public:
  using Template::Template;
  explicit TemplateOf(Template untyped) : Template(std::move(untyped)) {}

  template <typename... Placement>
  T& Instantiate(Placement... placement) const {
    return *Ref<T>(Template::Instantiate(placement...).template GetComponent<T>());
  }
};

}  // namespace brumax
