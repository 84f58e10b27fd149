// A sprite, or plain colour, over a rect. A sprite that has borders is drawn in nine slices.
#pragma once

#include "engine/ui/graphic.h"

namespace brumax {

struct Sprite;

class UiImage : public Graphic {
 public:
  // From the left, from the right, or clockwise from the top. A sliced sprite keeps its ends and
  // gets shorter; any other is cut off.
  enum class Fill { Horizontal, FromRight, Radial };

  const Sprite* sprite = nullptr;
  // Shown instead while it is set, so that a passing look doesn't lose `sprite`.
  const Sprite* overrideSprite = nullptr;
  Fill fill = Fill::Horizontal;
  float fillAmount = 1;
  // The largest size of the sprite's own shape that fits the rect.
  bool preserveAspect = false;
  // Of the borders. They also shrink by themselves where the rect is too low for them.
  float borderScale = 1;
  bool additive = false;

  void Draw(Painter& painter, const UiRect& rect, Color tint) override;
};

}  // namespace brumax
