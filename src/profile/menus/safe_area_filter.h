// Fits its rect to the part of the screen that no notch or rounded corner covers.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class SafeAreaFilter : public Component {
 public:
  void OnCreate() override;
};

}  // namespace brumax
