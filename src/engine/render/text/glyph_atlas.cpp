#include "engine/render/text/glyph_atlas.h"

#include <algorithm>

#include "engine/render/device.h"
#include "engine/render/text/typeface.h"

namespace brumax {
namespace {

// Few sizes, so that text that grows or a window being resized doesn't flood the atlas.
constexpr int kPixelSizes[] = {20, 26, 34, 44, 56, 72, 96, 128, 176};
constexpr float kThickestOutline = 0.25f;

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

std::optional<Vec2> GlyphAtlas::Place(int width, int tall) {
  if (skyline.empty()) skyline.push_back({0, kSize, 0});
  // Of the places that begin where a span does, the one whose glyph ends highest, then leftmost.
  size_t best = skyline.size();
  int bestTop = 0;
  for (size_t first = 0; first < skyline.size(); ++first) {
    const int x = skyline[first].x;
    if (x + width > kSize) break;
    int top = 0;
    for (size_t i = first; i < skyline.size() && skyline[i].x < x + width; ++i) {
      top = std::max(top, skyline[i].top);
    }
    if (top + tall <= height && (best == skyline.size() || top < bestTop)) {
      best = first;
      bestTop = top;
    }
  }
  if (best == skyline.size()) return std::nullopt;
  // The glyph's span takes the place of those it covers, and of the part of the last it reaches.
  const int x = skyline[best].x, end = x + width;
  size_t last = best;
  while (last < skyline.size() && skyline[last].x + skyline[last].width <= end) ++last;
  if (last < skyline.size() && skyline[last].x < end) {
    skyline[last].width -= end - skyline[last].x;
    skyline[last].x = end;
  }
  skyline.erase(skyline.begin() + std::ptrdiff_t(best), skyline.begin() + std::ptrdiff_t(last));
  skyline.insert(skyline.begin() + std::ptrdiff_t(best), {x, width, bestTop + tall});
  return Vec2(x, bestTop);
}

void GlyphAtlas::Clear() {
  sprites.clear();
  skyline.clear();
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
    return Drawn(known->second);
  }
  if (!hurried || pixelsMade < kPixelsMadePerFrame) return Make(painter, keyAt(index));
  // The frame has made its share: the nearest size made stands in, the larger first, or else one
  // about a third as large is made, which costs about a tenth.
  for (int step = 1; step < std::ssize(kPixelSizes); ++step) {
    for (const int at : {index + step, index - step}) {
      if (at < 0 || at >= std::ssize(kPixelSizes)) continue;
      const auto near = sprites.find(keyAt(at));
      if (near != sprites.end() && near->second.sprite.texture) return Drawn(near->second);
    }
  }
  return Make(painter, keyAt(std::max(0, index - 3)));
}

const Sprite* GlyphAtlas::Drawn(Made& made) {
  made.lastDrawn = frame;
  return made.sprite.texture ? &made.sprite : nullptr;
}

bool GlyphAtlas::MostlyStale() const {
  int64_t recent = 0;
  for (const auto& [key, made] : sprites) {
    if (made.lastDrawn + kRecentFrames > frame) recent += made.pixels;
  }
  return recent * 2 <= int64_t(kSize) * height;
}

const Sprite* GlyphAtlas::Make(Painter& painter, const Key& key) {
  const auto [font, character, size, quarters] = key;
  const GlyphImage ink = Typeface::Of(font).Rasterise(character, size);
  if (ink.coverage.empty()) {
    sprites[key] = {.lastDrawn = frame};
    return nullptr;
  }
  const GlyphImage image = ink.Grown((quarters + 3) / 4 + 2, float(quarters) / 4);
  pixelsMade += image.width * image.height + kPixelsPerGlyph;
  std::optional<Vec2> corner = Place(image.width, image.height);
  if (!corner) {
    // What is drawn so far goes out with the glyphs that it has.
    Device& device = painter.GetDevice();
    device.MustDraw();
    painter.Flush();
    // A glyph taller than the atlas makes it grow however little else is drawn.
    const bool grow = height < kSize && (image.height > height || !MostlyStale());
    Clear();
    if (grow) {
      height *= 2;
      device.RemakeGlyphTexture();
    }
    corner = Place(image.width, image.height);
    // None is larger than the whole texture; one that were would show blank.
    if (!corner) {
      sprites[key] = {.lastDrawn = frame};
      return nullptr;
    }
  }
  const Vec2 extent(image.width, image.height);
  painter.GetDevice().WriteGlyph(int(corner->x), int(corner->y), image.width, image.height,
                                 image.coverage);

  // The outermost clear pixel is left out, to keep filtering away from the neighbours.
  const float scale = kPixelsPerUnit / float(size);
  Made& made = sprites[key] = {.sprite = {.texture = &texture,
                                          .uv = {(*corner + 1.f) / Vec2(kSize, height),
                                                 (*corner + extent - 1.f) / Vec2(kSize, height)},
                                          .box = {Vec2(scale), (extent - 1.f) * scale},
                                          .pivot = image.origin * scale},
                               .pixels = image.width * image.height,
                               .lastDrawn = frame};
  return &made.sprite;
}

}  // namespace brumax
