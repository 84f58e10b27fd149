// Keeps its object on one of a figure's anchors. While it is active the figure is posed every
// frame, drawn or not; for a place that need not move with the bone, use `Rig::AnchorPosition`.
#pragma once

#include "engine/anim/rig_renderer.h"

namespace brumax {

class RigAnchor : public Component {
 public:
  RigAnchor(RigRenderer& figure, std::string_view anchor);

  void OnCreate() override;
  void OnEnable() override { Place(); }
  void OnAnimate() override { Place(); }

 private:
  void Place();

  Ref<RigRenderer> figure;
  const Rig::Anchor& anchor;
};

}  // namespace brumax
