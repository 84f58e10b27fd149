#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brumax::bake {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// Straight-alpha RGBA pixels, top row first.
struct Bitmap {
  struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
  };

  int width = 0, height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}

  // Draws an SVG document with rsvg-convert; `scratch` is the stem of its temporary files.
  static Bitmap Rasterise(const std::string& svg, int width, int height,
                          const std::string& scratch);
  void Save(const std::string& path) const;

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  // The smallest rectangle around everything visible; empty if nothing is.
  PixelRect InkBounds() const;
  // What lies outside the bitmap comes out transparent.
  Bitmap Cropped(const PixelRect& rect) const;
  // Copies the rectangle `from` of `source` to (x, y) and repeats its edge `bleed` pixels outwards,
  // so that filtering at a sprite's edge never picks up its neighbour. Where `from` reaches beyond
  // `source`, the source's edge repeats.
  void Paste(const Bitmap& source, const PixelRect& from, int x, int y, int bleed);
};

// Places the rectangles, whose sizes are given, `gap` apart and returns the area that they take.
PixelRect Pack(std::vector<PixelRect>& rects, int gap);

}  // namespace brumax::bake
