/*
 * Finds parameters by a linear search on their names; reads leave the list as it is, and only
 * setters add to it.
 */
#include "engine/render/material.h"

namespace brumax {

const PropertyBlock::Property* PropertyBlock::Find(std::string_view name) const {
  const auto found = std::ranges::find(properties, name, &Property::name);
  return found == properties.end() ? nullptr : &*found;
}

PropertyBlock::Property& PropertyBlock::Slot(std::string_view name) {
  const auto found = std::ranges::find(properties, name, &Property::name);
  // Appending may move the whole list, so pointers from Find and earlier references from Slot must
  // not be kept across it.
  return found == properties.end() ? properties.emplace_back(std::string(name)) : *found;
}

Vec4 PropertyBlock::GetVector(std::string_view name) const {
  const Property* property = Find(name);
  return property ? property->value : Vec4();
}

Color PropertyBlock::GetColor(std::string_view name) const {
  const Property* property = Find(name);
  // A missing name gives Color's own default here, not the zeros that going through GetVector
  // would give.
  if (!property) return {};
  return {property->value.x, property->value.y, property->value.z, property->value.w};
}

const Sprite* PropertyBlock::GetTexture(std::string_view name) const {
  const Property* property = Find(name);
  return property ? property->texture : nullptr;
}

}  // namespace brumax
