// Shifts the camera rig on its object ahead of the monster, or halfway towards a nearby boss, so
// that two giants fit on the screen together.
#pragma once

#include "engine/render/camera_rig.h"

namespace brumax {

class CameraLead : public Component {
  void OnCreate() override { rig = gameObject.GetComponent<CameraRig>(); }
  void OnFrame() override;

  Ref<CameraRig> rig;
};

}  // namespace brumax
