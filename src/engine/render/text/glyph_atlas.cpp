#include "engine/render/text/glyph_atlas.h"

#include <algorithm>

#include "engine/render/device.h"
#include "engine/render/text/typeface.h"

namespace brumax {
namespace {

// Few sizes, so that text that grows or a window being resized doesn't flood the atlas.
constexpr int kPixelSizes[] = {20, 26, 34, 44, 56, 72, 96, 128, 176};
constexpr float kThickestOutline = 0.25f;
constexpr int kShelfStep = 8;

// Of `kPixelSizes`.
int SizeIndexFor(float screenSize) {
  // Glyphs land between pixels; small ones stay crisp only if drawn finer than they are shown.
  const float wanted = screenSize < 40 ? screenSize * 1.3f : screenSize;
  const auto fit = std::ranges::lower_bound(kPixelSizes, int(wanted));
  return int(std::min(fit, std::end(kPixelSizes) - 1) - std::begin(kPixelSizes));
}

int QuartersFor(float outline, int size) {
  return int(std::lround(std::min(outline, kThickestOutline) * float(size) * 4));
}

}  // namespace

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(int width, int tall) {
  tall = (tall + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    if (shelf.height == tall && shelf.used + width <= kSize) return &shelf;
  }
  const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
  return top + tall <= height ? &shelves.emplace_back(top, tall, 0) : nullptr;
}

void GlyphAtlas::Clear() {
  sprites.clear();
  shelves.clear();
}

void GlyphAtlas::StartSmall() {
  Clear();
  height = kFirstHeight;
}

const Sprite* GlyphAtlas::Get(Painter& painter, Font font, char32_t character, float screenSize,
                              float outline) {
  const int index = SizeIndexFor(screenSize);
  const auto keyAt = [&](int at) {
    const int size = kPixelSizes[at];
    return Key(font, character, size, QuartersFor(outline, size));
  };
  if (const auto known = sprites.find(keyAt(index)); known != sprites.end()) {
    return known->second.texture ? &known->second : nullptr;
  }
  if (!hurried || pixelsMade < kPixelsMadePerFrame) return Make(painter, keyAt(index));
  // The frame has made its share: the nearest size made stands in, the larger first, or else one
  // about a third as large is made, which costs about a tenth.
  for (int step = 1; step < std::ssize(kPixelSizes); ++step) {
    for (const int at : {index + step, index - step}) {
      if (at < 0 || at >= std::ssize(kPixelSizes)) continue;
      const auto near = sprites.find(keyAt(at));
      if (near != sprites.end() && near->second.texture) return &near->second;
    }
  }
  return Make(painter, keyAt(std::max(0, index - 3)));
}

const Sprite* GlyphAtlas::Make(Painter& painter, const Key& key) {
  const auto [font, character, size, quarters] = key;
  const GlyphImage ink = Typeface::Of(font).Rasterise(character, size);
  if (ink.coverage.empty()) {
    sprites[key] = {};
    return nullptr;
  }
  const GlyphImage image = ink.Grown((quarters + 3) / 4 + 2, float(quarters) / 4);
  pixelsMade += image.width * image.height + kPixelsPerGlyph;
  Shelf* shelf = ShelfFor(image.width, image.height);
  if (!shelf) {
    // What is drawn so far goes out with the glyphs that it has.
    Device& device = painter.GetDevice();
    device.MustDraw();
    painter.Flush();
    Clear();
    if (height < kSize) {
      height *= 2;
      device.RemakeGlyphTexture();
    }
    shelf = ShelfFor(image.width, image.height);
  }
  const Vec2 corner(shelf->used, shelf->y), extent(image.width, image.height);
  painter.GetDevice().WriteGlyph(shelf->used, shelf->y, image.width, image.height, image.coverage);
  shelf->used += image.width;

  // The outermost clear pixel is left out, to keep filtering away from the neighbours.
  const float scale = kPixelsPerUnit / float(size);
  return &(sprites[key] = {.texture = &texture,
                           .uv = {(corner + 1.f) / Vec2(kSize, height),
                                  (corner + extent - 1.f) / Vec2(kSize, height)},
                           .box = {Vec2(scale), (extent - 1.f) * scale},
                           .pivot = image.origin * scale});
}

}  // namespace brumax
