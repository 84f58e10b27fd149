// A text in a rect. It is never cut off: what doesn't fit is set smaller.
#pragma once

#include <string>
#include <vector>

#include "engine/render/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace brumax {

class UiText : public Graphic, public SizeFitter {
 public:
  std::string text;
  Font font = Font::Body;
  float size = 24;
  // As a share of the size.
  float outline = 0;
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = false;
  // The rect takes the text's width (up to `maxWidth`), or its height.
  bool fitWidth = false, fitHeight = false;
  float maxWidth = 1200;

  // Shows one character in another colour, until the text changes.
  void SetCharacterColor(int index, Color characterColor);
  // On the screen: where a caret after a single, left-aligned line goes.
  Vec2 EndOfText();

  void Fit(UiRect& rect) override;
  void StopFitting(int axis) override { (axis == 0 ? fitWidth : fitHeight) = false; }
  void Draw(Painter& painter, const UiRect& rect, Color tint) override;

 private:
  // Sets the text for this rect, and returns the scale at which it fits.
  float Typeset(const UiRect& rect);

  TextLayout layout;
  std::string coloredText;
  std::vector<std::pair<int, Color>> characterColors;
};

}  // namespace brumax
