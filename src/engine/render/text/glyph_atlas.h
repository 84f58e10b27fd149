// The glyphs drawn so far, in one texture. When that is full it grows, or else starts again; each
// scene starts it small again.
#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "engine/render/text/text_layout.h"

namespace brumax {

class GlyphAtlas {
 public:
  // Its width, and the height that it grows to, doubling each time from the first.
  static constexpr int kSize = 1024, kFirstHeight = 256;
  // A window's frame makes no further glyph once it has made this many pixels of them, outlines
  // included, if another size stands in: text that grows asks for a new size in each frame, and a
  // glyph of the largest size with the thickest outline takes about a millisecond. Each glyph
  // counts as this many more, for what making one costs besides its pixels: about as much as 3,000.
  static constexpr int kPixelsMadePerFrame = 64 << 10, kPixelsPerGlyph = 4 << 10;
  // When it is full and the glyphs drawn in this many frames take up no more than half of it, it
  // starts again as large as it is: a scene's screens leave their glyphs behind as it moves on.
  static constexpr uint64_t kRecentFrames = 30;

  const Texture texture;

  // A glyph fit to be shown `screenSize` pixels to the em, or its outline `outline` ems thick: once
  // a window's frame has made its share of glyphs, one of another size, which a later frame
  // replaces. The
  // sprite's bounds are in ems about the pen. It is good until the next call; null for a blank.
  const Sprite* Get(Painter& painter, Font font, char32_t character, float screenSize,
                    float outline);
  // The glyphs' pixels made in this frame so far, each glyph's own counted as well.
  int PixelsMade() const { return pixelsMade; }
  // A picture has all its glyphs made; a window's frame only its share.
  void NewFrame(bool inHurry) {
    pixelsMade = 0;
    hurried = inHurry;
    ++frame;
  }
  int Height() const { return height; }
  // Empty, at `kFirstHeight`.
  void StartSmall();

 private:
  // A stretch of the texture's columns, free from row `top` down.
  struct Span {
    int x, width, top;
  };

  // By font, character, pixel size and outline in quarter pixels.
  using Key = std::tuple<Font, char32_t, int, int>;
  struct Made {
    Sprite sprite;
    int pixels = 0;
    uint64_t lastDrawn = 0;
  };

  // Where a glyph this large fits nearest the top, taking its place; none if the texture is full.
  std::optional<Vec2> Place(int width, int height);
  void Clear();
  const Sprite* Make(Painter& painter, const Key& key);
  // Null for a blank.
  const Sprite* Drawn(Made& made);
  // Whether the glyphs drawn lately take up no more than half of it.
  bool MostlyStale() const;

  std::map<Key, Made> sprites;
  // From left to right, across the whole width.
  std::vector<Span> skyline;
  int height = kFirstHeight;
  int pixelsMade = 0;
  bool hurried = false;
  uint64_t frame = 0;
};

}  // namespace brumax
