#pragma once

#include "engine/core/game_object.h"

namespace brumax {

// Shows the world around its object. The screen's shape decides how wide the view is.
class Camera : public Component {
 public:
  // The one enabled last. Without any, only the interface is drawn.
  static Camera* Main() { return main; }

  // The height of the view in units.
  float viewHeight = 12;
  // On a screen too narrow to show this width, the view grows, to `maxViewHeight` at most.
  float minViewWidth = 0, maxViewHeight = 0;
  Color background = Color::Hex(0x140c22);
  // Moves the picture but not the object, so that nothing which follows the camera shakes along.
  Vec2 shake;

  Vec2 ViewSize() const;
  Rect View() const { return Rect::Around(transform.Position2D() + shake, ViewSize()); }
  // From the world to screen pixels, y up.
  Affine ToScreen() const;
  Vec2 WorldToScreen(Vec2 point) const { return ToScreen() * point; }

  void OnEnable() override { main = this; }
  void OnDisable() override;

 private:
  static inline Ref<Camera> main;
};

}  // namespace brumax
