#include "engine/render/shrinker.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace brumax
