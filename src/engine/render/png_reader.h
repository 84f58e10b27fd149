// Reads a baked picture a few rows at a time. Decoding a backdrop whole would, for a moment, take
// as much memory again as its texture does.
#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <utility>
#include <vector>

struct png_struct_def;
struct png_info_def;

namespace brumax {

// Every operation throws `AssetError` if the file is missing or damaged.
class PngReader {
 public:
  // A rectangle of the picture, in its pixels, rows down; all of it if `width` is 0.
  struct Region {
    int x = 0, y = 0, width = 0, height = 0;
  };

  explicit PngReader(std::string assetName) : PngReader(std::move(assetName), Region{}) {}
  // Reads only `region` of the picture; it throws `AssetError` if that reaches outside.
  PngReader(std::string assetName, Region region);

  // Of the region.
  int Width() const { return region.width; }
  int Height() const { return region.height; }
  // The region's next rows of RGBA bytes, `count` at most, good until the next call. None while
  // it passes over the picture's rows above the region, `count` of them at a time.
  std::span<uint8_t> ReadRows(int count);

 private:
  struct Decoder {
    ~Decoder();
    png_struct_def* png = nullptr;
    png_info_def* info = nullptr;
  };

  std::string name;
  // Read as the rows are, so that opening one costs nothing to speak of.
  std::ifstream file;
  Decoder decoder;
  Region region;
  int pictureWidth = 0;
  // Of the picture's rows.
  int read = 0;
  std::vector<uint8_t> rows;
};

}  // namespace brumax
