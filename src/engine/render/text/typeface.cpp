#include "engine/render/text/typeface.h"

#include <SDL_ttf.h>

#include <memory>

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
  const int reach = int(std::ceil(radius));
  const auto isSolid = [this](int x, int y) {
    return x >= 0 && y >= 0 && x < width && y < height && coverage[y * width + x] == 255;
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float covered = coverage[y * width + x] / 255.f;
      if (covered == 0) continue;
      // Only the rim of the shape needs a disc drawn around it.
      const bool inside =
          isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1);
      const int spread = inside ? 0 : reach;
      for (int dy = -spread; dy <= spread; ++dy) {
        for (int dx = -spread; dx <= spread; ++dx) {
          const float value = Clamp01(radius + covered - std::sqrt(float(dx * dx + dy * dy)));
          uint8_t& pixel = grown.coverage[(y + dy + margin) * grown.width + x + dx + margin];
          pixel = std::max(pixel, uint8_t(value * 255 + 0.5f));
        }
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
  TTF_SetFontSize(drawing, pixelSize);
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
