#include "engine/render/shrinker.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brumax {
namespace {

// One channel's bytes of a picture whose other channels are zero.
std::vector<uint8_t> Pixels(const std::vector<uint8_t>& reds) {
  std::vector<uint8_t> pixels(reds.size() * 4);
  for (size_t i = 0; i < reds.size(); ++i) pixels[i * 4] = reds[i];
  return pixels;
}

std::vector<int> Reds(std::span<const uint8_t> pixels) {
  std::vector<int> reds;
  for (size_t i = 0; i < pixels.size(); i += 4) reds.push_back(pixels[i]);
  return reds;
}

TEST(Shrinker, EachPixelIsTheAverageOfWhatItCovers) {
  // Three columns into two: each of the result's covers one and a half.
  Shrinker across(3, 1, 2, 1);
  EXPECT_EQ(Reds(across.Add(Pixels({0, 90, 180}))), (std::vector{30, 150}));

  // Rows arrive a few at a time, and a result's row is handed over once it is complete.
  Shrinker down(2, 4, 1, 2);
  EXPECT_TRUE(down.Add(Pixels({0, 40})).empty());
  EXPECT_EQ(Reds(down.Add(Pixels({80, 120, 200, 200}))), (std::vector{60}));
  EXPECT_EQ(Reds(down.Add(Pixels({0, 0}))), (std::vector{100}));
  EXPECT_TRUE(down.Add(Pixels({255, 255})).empty()) << "rows beyond the picture are ignored";
}

TEST(Shrinker, EveryChannelOfEveryPixelIsTheAverageOfWhatItCovers) {
  constexpr int kWidth = 37, kHeight = 23;
  std::vector<uint8_t> picture(size_t(kWidth) * kHeight * 4);
  uint32_t seed = 12345;
  for (uint8_t& byte : picture) byte = uint8_t((seed = seed * 1664525 + 1013904223) >> 24);
  for (const auto& [width, height] : {std::pair{36, 22}, {32, 20}, {19, 7}, {5, 23}, {1, 1}}) {
    Shrinker shrinker(kWidth, kHeight, width, height);
    // In bands of a few rows, as a texture is decoded.
    std::vector<uint8_t> shrunk;
    for (int row = 0; row < kHeight; row += 5) {
      const int rows = std::min(5, kHeight - row);
      const auto done = shrinker.Add(
          std::span(picture).subspan(size_t(row) * kWidth * 4, size_t(rows) * kWidth * 4));
      shrunk.insert(shrunk.end(), done.begin(), done.end());
    }
    ASSERT_EQ(shrunk.size(), size_t(width) * height * 4);
    // Each of the picture's pixels is spread evenly over the area that it covers.
    const double across = double(width) / kWidth, down = double(height) / kHeight;
    const auto overlap = [](double begin, double end, int cell) {
      return std::max(0.0, std::min(end, cell + 1.0) - std::max(begin, double(cell)));
    };
    int worst = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        for (int c = 0; c < 4; ++c) {
          double sum = 0;
          for (int from = 0; from < kHeight; ++from) {
            for (int at = 0; at < kWidth; ++at) {
              sum += picture[(size_t(from) * kWidth + at) * 4 + c] *
                     overlap(at * across, (at + 1) * across, x) *
                     overlap(from * down, (from + 1) * down, y);
            }
          }
          const int got = shrunk[(size_t(y) * width + x) * 4 + c];
          worst = std::max(worst, std::abs(got - int(std::lround(sum))));
        }
      }
    }
    EXPECT_LE(worst, 1) << width << "x" << height;
  }
}

TEST(Premultiply, RoundsEachColourTimesItsAlphaToTheNearestAndBack) {
  // Every colour with every alpha, and a last pixel on its own, beyond a multiple of four.
  std::vector<uint8_t> pixels;
  for (int alpha = 0; alpha < 256; ++alpha) {
    for (int colour = 0; colour < 256; ++colour) {
      pixels.insert(pixels.end(),
                    {uint8_t(colour), uint8_t(255 - colour), uint8_t(colour / 2), uint8_t(alpha)});
    }
  }
  pixels.insert(pixels.end(), {200, 100, 50, 128});
  const std::vector<uint8_t> plain = pixels;
  Premultiply(pixels);
  int wrong = 0;
  for (size_t i = 0; i < pixels.size(); ++i) {
    const int alpha = plain[i | 3];
    const int expected = i % 4 == 3 ? alpha : (plain[i] * alpha + 127) / 255;
    wrong += pixels[i] != expected;
  }
  EXPECT_EQ(wrong, 0);

  // And back: each colour as near as its premultiplied byte allows (exactly, where it is opaque),
  // and a clear pixel black.
  Unpremultiply(pixels);
  wrong = 0;
  for (size_t i = 0; i < pixels.size(); ++i) {
    const int alpha = plain[i | 3];
    if (i % 4 == 3) {
      wrong += pixels[i] != alpha;
    } else if (alpha == 0) {
      wrong += pixels[i] != 0;
    } else {
      wrong += std::abs(pixels[i] - plain[i]) > 127.5f / float(alpha) + 0.5f;
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace brumax
