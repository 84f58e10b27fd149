// The bake's packing and its cutting of wide sprites into strips, on small bitmaps of their own:
// nothing may overlap, and every pixel that drawing a strip reads must be the sprite's own.
#include "sheet_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace brumax::bake {
namespace {

bool Overlap(const PixelRect& a, const PixelRect& b, int gap) {
  return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap &&
         b.y < a.y + a.height + gap;
}

TEST(SheetLayout, PackingKeepsEveryRectApartAndWithinTheSheet) {
  struct Case {
    const char* name;
    std::vector<PixelRect> rects;
  };
  std::mt19937 random(7);  // NOLINT(bugprone-random-generator-seed): the same in every run
  std::vector<PixelRect> mixed, strips{{0, 0, 1900, 460}};
  for (int i = 0; i < 60; ++i) {
    mixed.push_back({0, 0, 1 + int(random() % 300), 1 + int(random() % 200)});
    strips.push_back({0, 0, 67, 20 + int(random() % 440)});
  }
  const std::vector<Case> cases{{"one", {{0, 0, 30, 9}}},
                                {"a square of equal ones", std::vector(16, PixelRect{0, 0, 8, 8})},
                                {"mixed", mixed},
                                {"a skyline's strips beside a wide layer", strips}};
  for (const Case& test : cases) {
    for (const int gap : {0, 2}) {
      std::vector<PixelRect> rects = test.rects;
      const PixelRect size = Pack(rects, gap);
      double area = 0;
      for (size_t i = 0; i < rects.size(); ++i) {
        const PixelRect& rect = rects[i];
        area += double(rect.width + gap) * (rect.height + gap);
        EXPECT_EQ(rect.width, test.rects[i].width) << test.name;
        EXPECT_EQ(rect.height, test.rects[i].height) << test.name;
        EXPECT_TRUE(rect.x >= gap / 2 && rect.y >= gap / 2 &&
                    rect.x + rect.width + gap / 2 <= size.width &&
                    rect.y + rect.height + gap / 2 <= size.height)
            << test.name << ": rect " << i << " leaves the sheet";
        for (size_t j = 0; j < i; ++j) {
          EXPECT_FALSE(Overlap(rect, rects[j], gap))
              << test.name << ": rects " << j << " and " << i << " with gap " << gap;
        }
      }
      // Equal squares fill a square sheet; anything else leaves little room.
      EXPECT_GT(area / (double(size.width) * size.height), test.rects.size() == 16 ? 0.99 : 0.7)
          << test.name;
    }
  }
}

// A skyline with a clear top: towers of every height, a spike a pixel wide on each border between
// strips, translucent haze, a gap with no ink at all, and ink at the top and both sides.
Bitmap Skyline(int width, int height, int strips) {
  Bitmap bitmap(width, height);
  std::mt19937 random(3);  // NOLINT(bugprone-random-generator-seed): the same in every run
  for (int x = 0; x < width; ++x) {
    const bool clear = x > width / 2 && x < width / 2 + 2 * width / strips;
    int top = height * 2 / 3 + int(random() % (height / 3));
    // On the sprite's sides, and a spike on the border between the first two strips.
    if (x == 0 || x == width - 1 || x == width / strips) top = 0;
    for (int y = 0; y < height && !clear; ++y) {
      const uint8_t alpha = y < top ? (y > top - 4 ? 40 : 0) : 255;
      // As drawn, a clear pixel has no colour.
      if (alpha > 0) bitmap.At(x, y) = {uint8_t(x), uint8_t(y), uint8_t(x * y), alpha};
    }
  }
  return bitmap;
}

TEST(SheetLayout, AStripKeepsEveryPixelThatDrawingItReads) {
  constexpr int kWidth = 203, kHeight = 40, kStrips = 6, kBleed = 1;
  const Bitmap skyline = Skyline(kWidth, kHeight, kStrips);
  const Bitmap small = Skyline(20, 12, 2);
  const std::vector<Strip> strips = CutIntoStrips(skyline, kStrips);
  ASSERT_EQ(strips.size(), size_t(kStrips));
  EXPECT_TRUE(StoredInStrips(strips, skyline, 2 * kBleed, 0.9));
  EXPECT_FALSE(StoredInStrips(CutIntoStrips(Bitmap(300, 20), 4), Bitmap(300, 20), 2, 0.9));
  const Sheet sheet = LayOut({{&small}, {&skyline, &strips}, {&small}}, kBleed);
  ASSERT_EQ(sheet.places[1].size(), size_t(kStrips));
  const Bitmap whole = LayOut({{&small}, {&skyline}, {&small}}, kBleed).pixels;
  EXPECT_LT(double(sheet.pixels.width) * sheet.pixels.height, 0.9 * whole.width * whole.height);

  const auto edge = [](const Bitmap& bitmap, int x, int y) {
    return bitmap.At(std::clamp(x, 0, bitmap.width - 1), std::clamp(y, 0, bitmap.height - 1));
  };
  const auto same = [](Bitmap::Pixel a, Bitmap::Pixel b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  };
  std::vector<int> drawnInk(kWidth, 0), ink(kWidth, 0);
  for (int i = 0; i < kStrips; ++i) {
    const PixelRect& kept = strips[i].kept;
    const PixelRect& place = sheet.places[1][i];
    // Drawn between its columns in real numbers, so filtering reads a pixel beyond each end, and
    // between its rows, and a row beyond them.
    const int left = kWidth * i / kStrips, right = (kWidth * (i + 1) + kStrips - 1) / kStrips;
    EXPECT_LE(kept.x, left - 1);
    EXPECT_GE(kept.x + kept.width, right + 1);
    for (int y = kept.y - kBleed; y < kept.y + kept.height + kBleed && kept.height > 0; ++y) {
      for (int x = left - 1; x < right + 1; ++x) {
        // A row beyond its ink is clear, as in the sprite, and beyond the sprite its edge repeats.
        EXPECT_TRUE(same(sheet.pixels.At(place.x + x, place.y + y), edge(skyline, x, y)))
            << "strip " << i << " at " << x << ", " << y;
      }
    }
    for (int x = left; x < right; ++x) {
      for (int y = 0; y < kHeight; ++y) {
        if (skyline.At(x, y).a == 0) continue;
        ++ink[x];
        drawnInk[x] += y > kept.y && y < kept.y + kept.height - 1;
      }
    }
  }
  EXPECT_EQ(drawnInk, ink) << "a strip draws less than all its ink";
  // The small ones lie whole.
  for (const int entry : {0, 2}) {
    const PixelRect& place = sheet.places[entry][0];
    for (int y = -kBleed; y < small.height + kBleed; ++y) {
      for (int x = -kBleed; x < small.width + kBleed; ++x) {
        EXPECT_TRUE(same(sheet.pixels.At(place.x + x, place.y + y), edge(small, x, y)));
      }
    }
  }
}

TEST(SheetLayout, EachPageHoldsOnlyItsOwnEntriesAndLiesBelowTheLast) {
  constexpr int kBleed = 1;
  const Bitmap skyline = Skyline(203, 40, 6), small = Skyline(20, 12, 2), tall = Skyline(9, 50, 1);
  const std::vector<Strip> strips = CutIntoStrips(skyline, 6);
  // The second page is named by nothing; the third holds a cut sprite among whole ones.
  const Sheet sheet = LayOut(
      {{&small, nullptr, 0}, {&skyline, &strips, 2}, {&tall, nullptr, 0}, {&small, nullptr, 2}},
      kBleed);
  ASSERT_EQ(sheet.pages.size(), size_t(3));
  EXPECT_EQ(sheet.pages[1].height, 0);
  int top = 0;
  for (const PixelRect& page : sheet.pages) {
    EXPECT_EQ(page.x, 0);
    EXPECT_EQ(page.y, top);
    EXPECT_LE(page.width, sheet.pixels.width);
    top += page.height;
  }
  EXPECT_EQ(top, sheet.pixels.height);
  const auto within = [&](const PixelRect& stored, int page) {
    const PixelRect& on = sheet.pages[page];
    return stored.x - kBleed >= on.x && stored.y - kBleed >= on.y &&
           stored.x + stored.width + kBleed <= on.x + on.width &&
           stored.y + stored.height + kBleed <= on.y + on.height;
  };
  EXPECT_TRUE(within(sheet.places[0][0], 0));
  EXPECT_TRUE(within(sheet.places[2][0], 0));
  EXPECT_TRUE(within(sheet.places[3][0], 2));
  for (size_t i = 0; i < strips.size(); ++i) {
    const PixelRect& kept = strips[i].kept;
    if (kept.height == 0) continue;
    const PixelRect& place = sheet.places[1][i];
    EXPECT_TRUE(within({place.x + kept.x, place.y + kept.y, kept.width, kept.height}, 2))
        << "strip " << i;
  }
  // Laid out on pages, each entry's pixels are as they are on one.
  const Sheet one = LayOut({{&small}, {&skyline, &strips}, {&tall}, {&small}}, kBleed);
  for (size_t entry = 0; entry < one.places.size(); ++entry) {
    if (entry == 1) continue;
    const Bitmap& bitmap = entry == 2 ? tall : small;
    const PixelRect &a = sheet.places[entry][0], &b = one.places[entry][0];
    for (int y = -kBleed; y < bitmap.height + kBleed; ++y) {
      for (int x = -kBleed; x < bitmap.width + kBleed; ++x) {
        const Bitmap::Pixel p = sheet.pixels.At(a.x + x, a.y + y),
                            q = one.pixels.At(b.x + x, b.y + y);
        ASSERT_TRUE(p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a) << entry;
      }
    }
  }
}

}  // namespace
}  // namespace brumax::bake
