// The rule of the objects that outlive scenes: the first one stays, and later copies go.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

// Call from `OnCreate`. False if `self` is a copy, which then does nothing more.
template <typename T>
bool BecomePersistent(T& self, Ref<T>& instance) {
  if (instance) {
    Destroy(self.gameObject);
    return false;
  }
  instance = self;
  self.gameObject.KeepAcrossScenes();
  return true;
}

}  // namespace brumax
