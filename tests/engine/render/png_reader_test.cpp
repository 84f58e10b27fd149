/*
 * Reads one picture through PngReader, first whole, then cut short and missing, and then region by
 * region. A reader is opened by its constructor, tells its size through Width and Height, and
 * hands out rows from the top down, each ReadRows going on where the last one stopped. The bytes
 * of the whole picture, gathered row by row, are the measure for each region.
 */
#include "engine/render/png_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/assets.h"

namespace brumax {
namespace {

TEST(PngReader, AFileThatIsMissingOrCutShortIsAnAssetsError) {
  const std::string whole = Assets::Read("art/figures/skeleton.png");
  const std::string cut = (std::filesystem::temp_directory_path() / "brumax-cut.png").string();
  // The stream is a temporary, so the file is flushed and closed when this statement ends, before
  // a reader opens it.
  std::ofstream(cut, std::ios::binary) << whole.substr(0, whole.size() / 2);
  // Opening and reading share one lambda, so it doesn't matter whether the damage is noticed by
  // the constructor or at a later row.
  const auto readAll = [](const std::string& name) {
    PngReader image(name);
    for (int row = 0; row < image.Height(); ++row) image.ReadRows(1);
  };
  EXPECT_NO_THROW(readAll("art/figures/skeleton.png"));
  EXPECT_THROW(readAll(cut), AssetError);
  EXPECT_THROW(readAll("art/figures/nobody.png"), AssetError);
  std::filesystem::remove(cut);
}

TEST(PngReader, ARegionReadsWhatThePictureHoldsThereAndNoRegionMayReachOutside) {
  constexpr const char* kFile = "art/figures/skeleton.png";
  PngReader whole(kFile);
  const int width = whole.Width(), height = whole.Height();
  std::vector<uint8_t> all;
  for (int row = 0; row < height; ++row) {
    const std::span<const uint8_t> read = whole.ReadRows(1);
    all.insert(all.end(), read.begin(), read.end());
  }
  const std::vector<PngReader::Region> regions{{0, 0, width, height},
                                               {0, 0, width, 1},
                                               {37, 11, 50, 30},
                                               {width - 3, height - 2, 3, 2},
                                               {1, 0, width - 1, height}};
  for (const PngReader::Region& region : regions) {
    PngReader part(kFile, region);
    ASSERT_EQ(part.Width(), region.width);
    ASSERT_EQ(part.Height(), region.height);
    int row = 0;
    // In bands of seven, as many as the region has left at the last.
    while (row < region.height) {
      const std::span<const uint8_t> band = part.ReadRows(7);
      // The row count runs on from band to band: a region of 30 rows comes as four bands of seven
      // and one of two.
      for (size_t at = 0; at < band.size(); at += size_t(region.width) * 4, ++row) {
        // Row 2 of the region {37, 11, 50, 30} starts at pixel (11 + 2) * width + 37 of the whole
        // picture, four bytes to a pixel.
        const size_t from = (size_t(region.y + row) * width + region.x) * 4;
        ASSERT_TRUE(std::equal(&band[at], &band[at] + region.width * 4, &all[from]))
            << region.x << ", " << region.y << ": row " << row;
      }
    }
  }
  // The third and fourth are as large as the picture but moved by one, so they end one pixel
  // outside; the last begins inside and has a negative width.
  for (const PngReader::Region& outside : std::vector<PngReader::Region>{
           {-1, 0, 10, 10}, {0, -1, 10, 10}, {1, 0, width, 1}, {0, 1, 1, height}, {0, 0, -5, 1}}) {
    EXPECT_THROW(PngReader(kFile, outside), AssetError) << outside.x << ", " << outside.y;
  }
}

}  // namespace
}  // namespace brumax
