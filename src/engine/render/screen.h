// The size of the picture in pixels. Screen places have their origin at the bottom left, y up.
#pragma once

#include "engine/core/math.h"

namespace brumax {

class Screen {
 public:
  static Vec2 Size() { return size; }
  static float Width() { return size.x; }
  static float Height() { return size.y; }
  static Rect Area() { return {{}, size}; }
  // What no notch or rounded corner covers; all of a desktop window.
  static Rect SafeArea() { return {insets.min, size - insets.max}; }
  static void SetSafeInsets(Vec2 bottomLeft, Vec2 topRight) { insets = {bottomLeft, topRight}; }

 private:
  friend class Display;
  static inline Vec2 size{1280, 720};
  static inline Rect insets;
};

}  // namespace brumax
