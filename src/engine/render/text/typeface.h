// A font's measures, in ems, and the pictures of its glyphs. For this folder's sources only.
#pragma once

#include <unordered_map>

#include "engine/render/text/text_layout.h"

struct _TTF_Font;

namespace brumax {

// How much of each pixel a glyph covers, top row first.
struct GlyphImage {
  int width = 0, height = 0;
  // Where the pen stands on the baseline, from the top left.
  Vec2 origin;
  std::vector<uint8_t> coverage;

  // The same with `margin` clear pixels all round, and its shape grown by `radius` into them.
  GlyphImage Grown(int margin, float radius) const;
};

class Typeface {
 public:
  // Throws `AssetError` if the font's file is missing.
  static Typeface& Of(Font font);
  Typeface(const Typeface&) = delete;
  ~Typeface();

  float Advance(char32_t character);
  float Kerning(char32_t first, char32_t second) const;
  float CapHeight() const { return capHeight; }
  // Cropped to its ink; empty for a space.
  GlyphImage Rasterise(char32_t character, int pixelSize);

 private:
  explicit Typeface(const char* file);

  // Measures are taken at one large size, so that they scale evenly.
  _TTF_Font* measuring;
  _TTF_Font* drawing;
  float capHeight = 0;
  int drawingSize = 0;
  std::unordered_map<char32_t, float> advances;
};

}  // namespace brumax
