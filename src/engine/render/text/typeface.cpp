#include "engine/render/text/typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/assets.h"

namespace brumax {
namespace {

constexpr int kMeasuringSize = 500;

TTF_Font* Open(const char* file) {
  TTF_Font* font =
      TTF_Init() == 0 ? TTF_OpenFont(Assets::Path(file).c_str(), kMeasuringSize) : nullptr;
  if (!font) throw AssetError(file, "", TTF_GetError());
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  return font;
}

}  // namespace

GlyphImage GlyphImage::Grown(int margin, float radius) const {
  GlyphImage grown{width + 2 * margin, height + 2 * margin, origin + float(margin)};
  grown.coverage.resize(size_t(grown.width) * grown.height);
  // Each pixel of the shape raises those about it to its coverage plus the radius less their
  // distance. Near it that is full and far off nothing, so the full middles of the discs are
  // filled as spans of rows, and only what is left of their rims is worked out pixel by pixel.
  const int reach = int(std::ceil(radius)), side = reach + 1;
  std::vector<float> distances(size_t(side) * side);
  for (int dy = 0; dy <= reach; ++dy) {
    for (int dx = 0; dx <= reach; ++dx)
      distances[dy * side + dx] = std::sqrt(float(dx * dx + dy * dy));
  }
  const auto value = [&](float covered, int dx, int dy) {
    const float grownBy = Clamp01(radius + covered - distances[std::abs(dy) * side + std::abs(dx)]);
    return uint8_t(grownBy * 255 + 0.5f);
  };
  // For each coverage that the rim has, and each row of the disc from its middle: how far from the
  // middle it is full, and where it ends; -1 for none. Worked out as they are first needed.
  std::vector<int> fulls(size_t(256) * side), ends(fulls.size());
  std::array<bool, 256> known{};
  const auto full = [&](uint8_t level, int dy) { return fulls[level * side + std::abs(dy)]; };
  const auto end = [&](uint8_t level, int dy) { return ends[level * side + std::abs(dy)]; };
  const auto reaches = [&](uint8_t level) {
    if (std::exchange(known[level], true)) return;
    const float covered = float(level) / 255.f;
    // Both shrink row by row away from the middle.
    for (int dy = 0, inner = reach, outer = reach; dy <= reach; ++dy) {
      while (inner >= 0 && value(covered, inner, dy) < 255) --inner;
      while (outer >= 0 && value(covered, outer, dy) == 0) --outer;
      fulls[level * side + dy] = inner;
      ends[level * side + dy] = outer;
    }
  };

  const auto at = [this](int x, int y) { return coverage[size_t(y) * width + x]; };
  const auto isSolid = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < width && y < height && at(x, y) == 255;
  };
  // The rim's pixels, row by row of the shape.
  std::vector<std::vector<int>> rims(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint8_t level = at(x, y);
      if (level == 0) continue;
      if (isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1)) {
        uint8_t& pixel = grown.coverage[size_t(y + margin) * grown.width + x + margin];
        pixel = std::max(pixel, value(float(level) / 255.f, 0, 0));
      } else {
        reaches(level);
        rims[y].push_back(x);
      }
    }
  }

  // The full middles, a row of the result at a time: every span that starts at a column ends no
  // further than the furthest of them.
  std::vector<int> furthest(size_t(grown.width));
  for (int y = 0; y < grown.height; ++y) {
    std::ranges::fill(furthest, -1);
    const int first = std::max(0, y - margin - reach),
              last = std::min(height - 1, y - margin + reach);
    for (int from = first; from <= last; ++from) {
      for (const int x : rims[from]) {
        const int half = full(at(x, from), y - margin - from);
        if (half < 0) continue;
        int& far = furthest[x + margin - half];
        far = std::max(far, x + margin + half);
      }
    }
    uint8_t* row = &grown.coverage[size_t(y) * grown.width];
    for (int x = 0, reached = -1; x < grown.width; ++x) {
      reached = std::max(reached, furthest[x]);
      if (x <= reached) row[x] = 255;
    }
  }

  // What is left: the rims' pixels that no full middle reached. For each pixel of the result, the
  // first at or after it in its row that is not full.
  std::vector<int> open(grown.coverage.size() + 1);
  open.back() = int(grown.coverage.size());
  for (int i = int(grown.coverage.size()) - 1; i >= 0; --i) {
    open[i] = grown.coverage[i] < 255 ? i : open[i + 1];
  }
  for (int y = 0; y < height; ++y) {
    for (const int x : rims[y]) {
      const uint8_t level = at(x, y);
      const float covered = float(level) / 255.f;
      for (int dy = -reach; dy <= reach; ++dy) {
        const int middle = full(level, dy), last = end(level, dy);
        if (last < 0) continue;
        const int centre = (y + dy + margin) * grown.width + x + margin;
        const auto partial = [&](int from, int to) {
          for (int i = open[centre + from]; i <= centre + to; i = open[i + 1]) {
            grown.coverage[i] = std::max(grown.coverage[i], value(covered, i - centre, dy));
          }
        };
        partial(-last, -std::max(middle + 1, 1));
        partial(middle + 1, last);
      }
    }
  }
  return grown;
}

Typeface& Typeface::Of(Font font) {
  static Typeface heading("fonts/heading.otf"), body("fonts/body.otf");
  return font == Font::Heading ? heading : body;
}

Typeface::Typeface(const char* file) : measuring(Open(file)), drawing(Open(file)) {
  int top = 0;
  TTF_GlyphMetrics32(measuring, 'H', nullptr, nullptr, nullptr, &top, nullptr);
  capHeight = float(top) / kMeasuringSize;
}

Typeface::~Typeface() {
  for (TTF_Font* font : {measuring, drawing}) {
    TTF_CloseFont(font);
    TTF_Quit();
  }
}

float Typeface::Advance(char32_t character) {
  const auto [entry, isNew] = advances.try_emplace(character);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(measuring, character, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = float(advance) / kMeasuringSize;
  }
  return entry->second;
}

float Typeface::Kerning(char32_t first, char32_t second) const {
  return float(TTF_GetFontKerningSizeGlyphs32(measuring, first, second)) / kMeasuringSize;
}

GlyphImage Typeface::Rasterise(char32_t character, int pixelSize) {
  // Setting a size drops what the font had cached of the last.
  if (std::exchange(drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(drawing, pixelSize);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
      TTF_RenderGlyph32_Blended(drawing, character, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!line) return {};
  const auto alpha = [&](int x, int y) {
    return uint8_t(static_cast<const uint32_t*>(line->pixels)[y * line->pitch / 4 + x] >> 24);
  };
  int left = line->w, top = line->h, right = 0, bottom = 0;
  for (int y = 0; y < line->h; ++y) {
    for (int x = 0; x < line->w; ++x) {
      if (alpha(x, y) == 0) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = y + 1;
    }
  }
  if (right == 0) return {};

  // SDL moves the pen to make room for a glyph that reaches left of it or above the ascent.
  int minX = 0, maxY = 0;
  TTF_GlyphMetrics32(drawing, character, &minX, nullptr, nullptr, &maxY, nullptr);
  const Vec2 pen(std::max(0, -minX), std::max(TTF_FontAscent(drawing), maxY));
  GlyphImage image{right - left, bottom - top, pen - Vec2(left, top)};
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) image.coverage.push_back(alpha(x, y));
  }
  return image;
}

}  // namespace brumax
