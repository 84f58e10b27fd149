// A figure's parts are drawn within their baked outlines, and hide what lies behind their opaque
// interiors; neither may change a pixel.
#include <map>
#include <optional>
#include <span>

#include "engine/render/display.h"
#include "engine/render/painter.h"
#include "engine/render/png_reader.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

// Every pixel of a sheet's page, top row first.
struct Atlas {
  int width, height;
  std::vector<uint8_t> pixels;

  explicit Atlas(const Texture& page) {
    PngReader reader(page.file, {page.x, page.y, page.width, page.height});
    width = reader.Width(), height = reader.Height();
    // None come while it passes over the pages above.
    for (std::span<const uint8_t> rows; pixels.size() < size_t(width) * height * 4;) {
      rows = reader.ReadRows(height);
      pixels.insert(pixels.end(), rows.begin(), rows.end());
    }
  }
  uint8_t Alpha(int x, int y) const { return pixels[(size_t(y) * width + x) * 4 + 3]; }
};

// Whether a square about `point`, `reach` from it each way, lies within the convex polygon where
// it cuts into the box `size` (x, y up from 0): the box's own sides bound the drawing anyway.
bool Within(const std::vector<Vec2>& polygon, Vec2 size, Vec2 point, float reach) {
  const auto onSide = [&](Vec2 a, Vec2 b) {
    return (a.x == b.x && (a.x <= 0 || a.x >= size.x)) ||
           (a.y == b.y && (a.y <= 0 || a.y >= size.y));
  };
  const float turn = Cross(polygon[1] - polygon[0], polygon[2] - polygon[1]) > 0 ? 1.f : -1.f;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    const float r = onSide(from * size, to * size) ? 0 : reach;
    for (const Vec2& corner : {Vec2(-r, -r), Vec2(r, -r), Vec2(r, r), Vec2(-r, r)}) {
      if (Cross(to - from, (point + corner) / size - from) * turn < 0) return false;
    }
  }
  return true;
}

TEST(PartOutline, HoldsAllOfTheInkAndTheInteriorNone) {
  for (const char* sheet : {"figures/brute", "figures/dragon", "figures/shadow_hound"}) {
    std::map<const Texture*, Atlas> pages;
    int outlined = 0;
    for (const Sprite& sprite : Sprites::Sheet(sheet)) {
      const Atlas& atlas = pages.try_emplace(sprite.texture, *sprite.texture).first->second;
      // In the sprite's pixels, y up as its shares are.
      const Vec2 size = sprite.uv.Size() * Vec2(atlas.width, atlas.height);
      const std::vector<Vec2>& outline = sprite.outline;
      const Rect interior{sprite.interior.min * size, sprite.interior.max * size};
      outlined += !outline.empty();
      const int left = int(std::lround(sprite.uv.min.x * float(atlas.width)));
      const int top = int(std::lround(sprite.uv.min.y * float(atlas.height)));
      for (int y = 0; y < int(size.y); ++y) {
        for (int x = 0; x < int(size.x); ++x) {
          const Vec2 centre{float(x) + 0.5f, size.y - float(y) - 0.5f};
          const uint8_t alpha = atlas.Alpha(left + x, top + y);
          // Filtering from the smallest decoded size reaches six and a half pixels.
          if (alpha > 0 && !outline.empty()) {
            ASSERT_TRUE(Within(outline, size, centre, 6.5f))
                << sheet << "#" << sprite.part << " " << x << "," << y;
          }
          if (interior.Contains(centre)) {
            ASSERT_EQ(alpha, 255) << sheet << "#" << sprite.part;
          }
        }
      }
    }
    EXPECT_GT(outlined, 0) << sheet;
  }
}

constexpr Color kBlack{0, 0, 0};

// As its box's four corners, which nothing may leave out or cut.
void DrawByBox(Painter& painter, const Sprite& sprite, const Affine& place, Paint paint = {}) {
  const Rect box = sprite.Bounds();
  const Vertex corners[] = {{box.min, {0, 0}},
                            {{box.max.x, box.min.y}, {1, 0}},
                            {box.max, {1, 1}},
                            {{box.min.x, box.max.y}, {0, 1}}};
  constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
  painter.DrawTriangles(&sprite, corners, kIndices, place, paint);
}

class PartDrawing : public EngineTest {};

TEST_F(PartDrawing, DrawsTheSamePixelsAsItsBoxAtEverySize) {
  const Sprite& head = *Sprites::Get("figures/brute#head");
  ASSERT_FALSE(head.outline.empty());
  // Small enough that the texture is decoded at a quarter of its size, then at its whole.
  for (const float pixelsPerUnit : {12.f, 30.f, 90.f}) {
    for (const float degrees : {0.f, 33.f, -120.f}) {
      const Affine place = Affine::Of({100, 100}, degrees, Vec2(pixelsPerUnit));
      const auto draw = [&](bool byBox) {
        return Display::Capture(200, 200, kBlack, [&](Painter& painter) {
          if (byBox) return DrawByBox(painter, head, place);
          painter.DrawSprite(head, place);
        });
      };
      const Picture byOutline = draw(false), byBox = draw(true);
      int differing = 0, most = 0;
      for (size_t i = 0; i < byBox.pixels.size(); ++i) {
        const int difference = std::abs(int(byBox.pixels[i]) - int(byOutline.pixels[i]));
        differing += difference > 0;
        most = std::max(most, difference);
      }
      // The box's two triangles and the outline's fan interpolate the texture a hair apart.
      EXPECT_LE(most, 1) << pixelsPerUnit << " " << degrees;
      EXPECT_LT(differing, 20) << pixelsPerUnit << " " << degrees;
    }
  }
}

TEST_F(PartDrawing, WhatATurnedPartsInteriorHidesIsLeftOut) {
  const Sprite& torso = *Sprites::Get("figures/brute#torso");
  const Affine place = Affine::Of({100, 100}, 25, Vec2(60));
  const Rect bounds = torso.Bounds();
  const Vec2 inside = place * glm::mix(bounds.min, bounds.max, torso.interior.Center());
  // With a translucent square of 6 pixels behind it, there or nowhere.
  const auto draw = [&](std::optional<Vec2> square) {
    Display::CountOverdraw(true);
    const Picture picture = Display::Capture(200, 200, kBlack, [&](Painter& painter) {
      if (square) painter.DrawRect(nullptr, Rect::Around(*square, {6, 6}), {}, {{1, 0, 0, 0.5f}});
      painter.DrawSprite(torso, place);
    });
    Display::CountOverdraw(false);
    return std::pair(picture.pixels, Display::LastOverdraw().mean);
  };
  const auto [alone, writes] = draw({});
  EXPECT_EQ(draw(inside), draw({}));
  // Beside the torso it shows.
  const auto [beside, writesBeside] = draw(Vec2(10, 10));
  EXPECT_NE(beside, alone);
  EXPECT_DOUBLE_EQ(writesBeside, writes + 36.0 / (200 * 200));
}

TEST_F(PartDrawing, APileOfFiguresCostsLessAndLooksTheSame) {
  // Brutes piled a few pixels apart, each part turned a little, and flashing as a struck crowd
  // does: each part again, added.
  const std::span<const Sprite> parts = Sprites::Sheet("figures/brute");
  const auto draw = [&](bool byBox) {
    Display::CountOverdraw(true);
    const Picture picture = Display::Capture(160, 160, kBlack, [&](Painter& painter) {
      for (int figure = 0; figure < 8; ++figure) {
        for (size_t i = 0; i < parts.size(); ++i) {
          const Sprite& part = parts[i];
          const Vec2 at{60 + 5 * figure + 3 * float(i % 4), 50 + 4 * float(i % 5) - figure};
          const Affine place = Affine::Of(at, 7 * float(figure) - 10 * float(i % 3), Vec2(40));
          for (const Paint paint : {Paint{}, Paint{{1, 1, 1, 0.6f}, Blend::Additive}}) {
            if (byBox) {
              DrawByBox(painter, part, place, paint);
            } else {
              painter.DrawSprite(part, place, paint);
            }
          }
        }
      }
    });
    Display::CountOverdraw(false);
    return std::pair(picture, Display::LastOverdraw());
  };
  const auto [whole, allWrites] = draw(true);
  const auto [cut, writes] = draw(false);
  int most = 0;
  for (size_t i = 0; i < whole.pixels.size(); ++i) {
    most = std::max(most, std::abs(int(whole.pixels[i]) - int(cut.pixels[i])));
  }
  EXPECT_LE(most, 2);
  // What lies beneath the pile's top is left out even where no single part hides it, and a part
  // that shows only at one side is cut down to that side.
  EXPECT_LT(writes.busiestTile, allWrites.busiestTile * 0.88);
  EXPECT_LT(writes.mean, allWrites.mean * 0.84);
}

}  // namespace
}  // namespace brumax
