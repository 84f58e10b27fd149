// Shows one of two signs while its target is active but beyond that edge of the view.
#pragma once

#include "engine/render/camera.h"

namespace brumax {

class OffscreenPointer : public Component {
 public:
  Ref<GameObject> target, leftSign, rightSign;

 private:
  void OnLateFrame() override {
    const bool wanted = target && target->IsActiveInHierarchy() && Camera::Main();
    const float x = wanted ? target->transform.Position().x : 0;
    leftSign->SetActive(wanted && x < Camera::Main()->View().min.x);
    rightSign->SetActive(wanted && x > Camera::Main()->View().max.x);
  }
};

}  // namespace brumax
