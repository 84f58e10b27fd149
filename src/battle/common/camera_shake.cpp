/*
 * Feeds the camera rig beside it: ShakeCamera sets the noise level and the timer, and OnFrame
 * lowers the noise in a straight line until the timer runs out.
 */
#include "battle/common/camera_shake.h"

#include "engine/physics/collider.h"

namespace brumax {

void CameraShake::OnEnable() {
  instance = this;
  rig = gameObject.GetComponent<CameraRig>();
}

void CameraShake::OnFirstFrame() {
  player = GameObject::FindWithTag(target);
  if (player) SwitchCharacter(*player);
  if (isStory) SetWordlBoundary(storyBoundary());
}

void CameraShake::SetWordlBoundary(const PolygonCollider& polygonCollider2D) {
  rig->confiner = polygonCollider2D.Bounds();
}

void CameraShake::ShakeCamera(float intensity, float time) {
  startingIntensity = intensity;
  shakeTimer = shakeTimerTotal = time;
  rig->noiseAmplitude = time > 0 ? intensity : 0;  // nothing would ever fade a shake of no length
}

void CameraShake::OnFrame() {
  if (shakeTimer <= 0) return;
  shakeTimer -= Time::Delta();
  // Halfway through a shake of intensity 2 this writes 1. The last frame takes the timer to zero
  // or below, and the clamp makes the noise exactly 0.
  rig->noiseAmplitude = startingIntensity * Clamp01(shakeTimer / shakeTimerTotal);
}

}  // namespace brumax
