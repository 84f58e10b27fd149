// Shifts the camera rig on its object ahead of what it follows, or halfway towards a nearby boss,
// so that two giants fit on the screen together. Whatever it follows, the player's monster stays in
// sight, clear of the on-screen controls at either side.
#pragma once

#include "engine/render/camera_rig.h"
#include "engine/ui/ui_rect.h"

namespace brumax {

class CameraLead : public Component {
 public:
  // The controls at the screen's sides; those that are hidden don't count.
  std::vector<Ref<UiRect>> keptClearOf;

 private:
  void OnCreate() override { rig = gameObject.GetComponent<CameraRig>(); }
  void OnFrame() override;
  // The least and most that the camera may lead what it follows by, from `followed`.
  std::pair<float, float> Leeway(const Camera& camera, float followed) const;

  Ref<CameraRig> rig;
};

}  // namespace brumax
