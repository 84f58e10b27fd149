// Small components that keep a picture believable whatever the object above it does.
#pragma once

#include <optional>

#include "engine/core/game_object.h"

namespace brumax {

// Lunges, pulls and knock-backs move a body in one step; this makes its picture rush after it.
class Glide : public Component {
 public:
  // How far below the body's feet the picture stands.
  float depth = 0;

  void OnEnable() override { lastX.reset(); }
  void OnLateFrame() override;

 private:
  std::optional<float> lastX;
  float lag = 0;
};

// Points its x axis the way its parent's body flies.
class FaceFlight : public Component {
 public:
  void OnLateFrame() override;
};

// Undoes the mirroring of a parent that turns round, for children that are aimed in the world.
class KeepUnmirrored : public Component {
 public:
  void OnEnable() override { OnTransformChanged(); }
  void OnTransformChanged() override {
    transform.SetLocalScale({transform.Parent()->WorldScale().x < 0 ? -1 : 1, 1, 1});
  }
};

}  // namespace brumax
