#pragma once

#include "engine/render/renderer.h"
#include "engine/render/text/text_layout.h"

namespace brumax {

// Outlined text centred on its object. It reads the right way round even if that is mirrored.
class WorldText : public Renderer {
 public:
  WorldText() { sortingLayer = SortingLayer::Text; }

  std::string text;
  Color color;
  Font font = Font::Heading;
  // In tenths of a unit: 10 suits a damage number.
  float fontSize = 10;
  // As a share of the size.
  float outline = 0.07f;
  // The sheet of the sprites that the text embeds, if any.
  std::string spriteSet;

  Rect Bounds() const override;
  void Draw(Painter& painter) override;

 private:
  const TextLayout& Layout() const;
  Affine Placement() const;

  mutable TextLayout layout;
};

}  // namespace brumax
