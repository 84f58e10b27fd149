// The glyphs drawn so far, in one texture. When that is full it starts again.
#pragma once

#include <map>
#include <tuple>

#include "engine/render/text/text_layout.h"

namespace brumax {

class GlyphAtlas {
 public:
  static constexpr int kSize = 1024;

  const Texture texture;

  // A glyph fit to be shown `screenSize` pixels to the em, or its outline `outline` ems thick. The
  // sprite's bounds are in ems about the pen. It is good until the next call; null for a blank.
  const Sprite* Get(Painter& painter, Font font, char32_t character, float screenSize,
                    float outline);

 private:
  struct Shelf {
    int y, height, used;
  };

  // Null if the texture is full.
  Shelf* ShelfFor(int width, int height);

  // By font, character, pixel size and outline in quarter pixels.
  std::map<std::tuple<Font, char32_t, int, int>, Sprite> sprites;
  std::vector<Shelf> shelves;
};

}  // namespace brumax
