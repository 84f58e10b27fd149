// The component that every tween, shake and sequence runs on. It dies with its scene, and they
// all end with it.
#pragma once

#include "engine/core/game_object.h"

namespace brumax::Tamsel::Zestor {

class ZestorHost : public Component {
 public:
  // Makes it, if this scene has none yet.
  static ZestorHost& Get() {
    if (!ZestorController) {
      ZestorController = GameObject::Create("ZestorController").AddComponent<ZestorHost>();
    }
    return *ZestorController;
  }

 private:
  static inline Ref<ZestorHost> ZestorController;
};

}  // namespace brumax::Tamsel::Zestor
