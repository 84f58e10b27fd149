// A platform with a kinematic body that gives way soon after the monster has touched it.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class RigidBody;

class FallingPlatfrom : public Component {
 public:
  FallingPlatfrom() { Expose("DropPlatform", &FallingPlatfrom::DropPlatform); }

  void DropPlatform();

 private:
  void OnFirstFrame() override;
  void OnCollisionEnter(const Collision& collision) override;

  Ref<RigidBody> rb;
};

}  // namespace brumax
