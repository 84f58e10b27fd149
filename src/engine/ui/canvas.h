// The root of a screen of widgets, which are drawn over the world in hierarchy order. It is scaled
// so that the whole reference size always fits: 1280x960 units at 4:3, 1680x720 at 21:9. A child
// without a `UiRect`, such as a figure or particles, is drawn at its place among the widgets; scale
// it by `kPixelsPerUnit`.
#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/ui_rect.h"

namespace brumax {

class Canvas : public Component, public RendererHost {
 public:
  static constexpr Vec2 kReferenceSize{1280, 720};

  // Its object gets a `UiRect` of its own. A higher order lies on top.
  explicit Canvas(int sortingOrder = 0);
  const int sortingOrder;

  // Screen pixels to a unit.
  static float Scale();
  // How many times the reference height the canvas is: 1 at 16:9 and wider, 4/3 at 4:3.
  static float Tallness();
  void LayOut();

  void OnBuilt() override { LayOut(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  UiRect& rect;
  Vec2 laidOutFor;
};

}  // namespace brumax
