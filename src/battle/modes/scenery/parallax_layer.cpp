/*
 * Places the layer at its start plus a share of the camera's way from a reference position.
 * Without a main camera on the first frame it stays put.
 */
#include "battle/modes/scenery/parallax_layer.h"

#include "engine/render/camera.h"

namespace brumax {

void ParallaxLayer::OnFirstFrame() {
  if (!Camera::Main()) return;
  cameraTransform = Camera::Main()->transform;
  startCameraPos = restCameraPos.value_or(cameraTransform->Position());
  startPos = transform.Position();
}

void ParallaxLayer::OnLateFrame() {
  if (!cameraTransform) return;
  Vec3 moved = cameraTransform->Position() - startCameraPos;
  if (horizontalOnly) moved.y = moved.z = 0;
  transform.SetPosition(startPos + multiplier * moved);
}

}  // namespace brumax
