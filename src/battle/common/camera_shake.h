// Sits on the battle's camera rig: aims it at the monster, bounds it, and shakes it.
#pragma once

#include "battle/layers.h"
#include "engine/render/camera_rig.h"

namespace brumax {

class PolygonCollider;

class CameraShake : public Component {
 public:
  static Ref<CameraShake> Instance() { return instance; }

  // Fades out over `time` scaled seconds, and replaces a running shake.
  void ShakeCamera(float intensity, float time);
  void SwitchCharacter(GameObject& followed) { rig->follow = followed.transform; }
  void SetWordlBoundary(const PolygonCollider& polygonCollider2D);

  // The tag of the object to follow at first.
  std::string target = tags::kPlayer;
  // The bounds are then those of the active story stage, which `storyBoundary` gives. That is a
  // setting, since the story belongs to the modes, which build on this.
  bool isStory = false;
  std::function<const PolygonCollider&()> storyBoundary;

 private:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  static inline Ref<CameraShake> instance;
  float shakeTimer = 0, shakeTimerTotal = 0, startingIntensity = 0;
  Ref<CameraRig> rig;
  Ref<GameObject> player;
};

}  // namespace brumax
