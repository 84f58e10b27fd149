// Reads a baked picture a few rows at a time. Decoding a backdrop whole would, for a moment, take
// as much memory again as its texture does.
#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

struct png_struct_def;
struct png_info_def;

namespace brumax {

// Every operation throws `AssetError` if the file is missing or damaged.
class PngReader {
 public:
  explicit PngReader(std::string assetName);

  int Width() const { return width; }
  int Height() const { return height; }
  // RGBA bytes, good until the next call.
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
  int width = 0, height = 0;
  std::vector<uint8_t> rows;
};

}  // namespace brumax
