// Keeps its object across scenes. Every load of a scene that holds one adds another survivor.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class DontDestroy : public Component {
  void OnCreate() override { gameObject.KeepAcrossScenes(); }
};

}  // namespace brumax
