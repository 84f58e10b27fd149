// Moves the camera on its object: follows a target, stays within bounds, and shakes. It acts in the
// animation step, so every late step sees the camera where it will be drawn from.
#pragma once

#include <optional>

#include "engine/render/camera.h"

namespace brumax {

class CameraRig : public Component {
 public:
  // The camera starts on its first target, and glides to later ones.
  Ref<Transform> follow;
  Vec2 offset;
  // The seconds in which it makes up two thirds of the way; 0 follows rigidly.
  Vec2 damping{0.18f, 0.3f};
  // The view stays inside, or is centred on it where it is too small. Its bottom edge is what holds
  // the camera at ground level until the target climbs past the middle of the view.
  std::optional<Rect> confiner;
  // 0.5 is a rumble, 3 a blow and 10 a quake.
  float noiseAmplitude = 0;
  // Where the view's middle may be in x, however it glides; the confiner still wins. Where the two
  // cross, the middle lies halfway between them.
  std::optional<std::pair<float, float>> keptBetween;

  // Cuts to the target at the next step, for when that has been teleported.
  void Snap() { settled = false; }

  void OnCreate() override { camera = gameObject.GetComponent<Camera>(); }
  void OnAnimate() override;

 private:
  Vec2 Confined(Vec2 center) const;

  Ref<Camera> camera;
  bool settled = false;
};

}  // namespace brumax
