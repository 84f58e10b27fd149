// What the factories are made of. A property is a pair of operations on its owner: any two things
// that `std::invoke` can call as `get(owner)` and `set(owner, value)`.
#pragma once

#include "toolkit/tween/zestor.h"

namespace brumax::Tamsel::Zestor {

template <typename Owner, typename Get, typename Set, typename T>
TweenOf<T> TweenProperty(Owner& target, Get get, Set set, T to, float duration) {
  Zestor::Init();
  const Ref<Owner> owner = target;
  return std::make_shared<ZestorRuntimeCore<T>>(
      &target, [owner, get]() -> T { return std::invoke(get, *owner); },
      [owner, set](T value) { std::invoke(set, *owner, std::move(value)); }, std::move(to),
      duration);
}

template <typename Owner, typename Base, typename T>
TweenOf<T> TweenField(Owner& target, T Base::*field, T to, float duration) {
  const auto set = [field](Owner& owner, T value) { owner.*field = std::move(value); };
  return TweenProperty(target, field, set, std::move(to), duration);
}

template <typename Owner, typename Base>
TweenOf<float> TweenAlpha(Owner& target, Color Base::*field, float to, float duration) {
  return TweenProperty(
      target, [field](Owner& owner) { return (owner.*field).a; },
      [field](Owner& owner, float alpha) { (owner.*field).a = alpha; }, to, duration);
}

}  // namespace brumax::Tamsel::Zestor
