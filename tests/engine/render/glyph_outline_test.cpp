/*
 * Checks GlyphImage's Grown pixel for pixel against a slow, direct drawing of the same outline.
 * Reference builds the expected image, MarginFor gives both sides the same margin, and ExpectSame
 * compares size, origin and coverage. One test uses a hand-made shape with awkward pixels, the
 * other glyphs rasterised from two fonts, each over several radii.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/text/typeface.h"

namespace brumax {
namespace {

// The outline drawn the plain way: a disc about every covered pixel, the largest value kept.
GlyphImage Reference(const GlyphImage& image, int margin, float radius) {
  GlyphImage grown{image.width + 2 * margin, image.height + 2 * margin,
                   image.origin + float(margin)};
  grown.coverage.resize(size_t(grown.width) * grown.height);
  const auto at = [&](int x, int y) { return image.coverage[size_t(y) * image.width + x]; };
  const auto isSolid = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < image.width && y < image.height && at(x, y) == 255;
  };
  // The margin must be no smaller than this, as the writes below are not bounds-checked and a disc
  // about an edge pixel would leave the image.
  const int reach = int(std::ceil(radius));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const float covered = float(at(x, y)) / 255.f;
      // Without this skip an empty pixel would still yield radius minus distance, and so a disc
      // where there is no ink.
      if (covered == 0) continue;
      const bool inside =
          isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1);
      // A walled-in pixel writes only itself: every other pixel lies nearer to one of its four
      // solid neighbours, which gives at least as much.
      const int spread = inside ? 0 : reach;
      for (int dy = -spread; dy <= spread; ++dy) {
        for (int dx = -spread; dx <= spread; ++dx) {
          // With radius 1.5 a solid pixel gives 1 at distance 1, 0.5 at distance 2 (stored as 128)
          // and 0 at distance 3, so a reach of 2 is enough.
          const float value = Clamp01(radius + covered - std::sqrt(float(dx * dx + dy * dy)));
          uint8_t& pixel = grown.coverage[size_t(y + dy + margin) * grown.width + x + dx + margin];
          pixel = std::max(pixel, uint8_t(value * 255 + 0.5f));
        }
      }
    }
  }
  return grown;
}

void ExpectSame(const GlyphImage& grown, const GlyphImage& expected, const std::string& what) {
  // A failure here returns from this helper, so the loop below never indexes images of different
  // sizes.
  ASSERT_EQ(grown.width, expected.width) << what;
  ASSERT_EQ(grown.height, expected.height) << what;
  EXPECT_EQ(grown.origin, expected.origin) << what;
  int differing = 0;
  for (size_t i = 0; i < expected.coverage.size(); ++i) {
    differing += grown.coverage[i] != expected.coverage[i];
  }
  EXPECT_EQ(differing, 0) << what;
}

// Margins as the glyph atlas gives them: two clear pixels beyond the outline's reach.
int MarginFor(float radius) { return int(std::ceil(radius)) + 2; }

TEST(GlyphOutline, MatchesTheDiscAboutEveryPixelOnASmallShape) {
  // A solid block with a soft edge, a partial pixel walled in by solid ones, a thin soft stroke
  // and a speck apart from the rest.
  GlyphImage shape{12, 9, Vec2(1, 7)};
  shape.coverage.assign(size_t(shape.width) * shape.height, 0);
  const auto set = [&](int x, int y, uint8_t value) {
    shape.coverage[y * shape.width + x] = value;
  };
  for (int y = 1; y < 6; ++y) {
    for (int x = 1; x < 6; ++x) set(x, y, 255);
    set(6, y, uint8_t(40 * y));
  }
  set(3, 3, 200);
  for (int y = 0; y < 9; ++y) set(8, y, uint8_t(255 - 25 * y));
  set(11, 8, 1);
  for (const float radius : {0.f, 0.25f, 0.75f, 1.f, 1.5f, 2.25f, 4.f, 6.75f}) {
    ExpectSame(shape.Grown(MarginFor(radius), radius), Reference(shape, MarginFor(radius), radius),
               fmt::format("radius {}", radius));
  }
}

TEST(GlyphOutline, MatchesTheDiscAboutEveryPixelOnRealGlyphs) {
  for (const Font font : {Font::Heading, Font::Body}) {
    for (const char32_t character : {U'g', U'W', U'8', U'%'}) {
      for (const int size : {20, 44}) {
        const GlyphImage ink = Typeface::Of(font).Rasterise(character, size);
        // Two empty images would match and prove nothing.
        ASSERT_FALSE(ink.coverage.empty());
        for (const float radius : {float(size) * 0.07f, float(size) * 0.25f}) {
          ExpectSame(ink.Grown(MarginFor(radius), radius),
                     Reference(ink, MarginFor(radius), radius),
                     fmt::format("{} at {} px, radius {}", char(character), size, radius));
        }
      }
    }
  }
}

}  // namespace
}  // namespace brumax
