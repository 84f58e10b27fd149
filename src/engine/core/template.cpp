/*
 * Makes objects from a stored builder: copies of a template share one unchanging recipe, and each
 * instantiation runs its builder anew.
 */
#include "engine/core/template.h"

#include <stdexcept>

namespace brumax {

Template::Template(std::string name, GameObject::Builder build)
    : recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

const Template::Recipe& Template::GetRecipe() const {
  if (!recipe) throw std::logic_error("Use of a template that was never set");
  return *recipe;
}

const std::string& Template::Name() const { return GetRecipe().name; }

GameObject& Template::Instantiate(Transform* parent) const {
  return GameObject::Build(Name() + "(Clone)", parent, GetRecipe().build);
}

GameObject& Template::Instantiate(Vec3 position, Quat rotation, Transform* parent,
                                  const GameObject::Builder& prepare) const {
  // The order counts: the placement is set after the recipe's builder and so overrides it, and
  // `prepare` runs last and may still change both.
  return GameObject::Build(Name() + "(Clone)", parent, [&](GameObject& instance) {
    GetRecipe().build(instance);
    instance.transform.SetPosition(position);
    instance.transform.SetRotation(rotation);
    if (prepare) prepare(instance);
  });
}

}  // namespace brumax
