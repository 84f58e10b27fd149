/*
 * Decodes a PNG through libpng in strict row order and hands out only the wanted region. The
 * constructor checks the format and the region, so that `ReadRows` can count on four bytes a pixel
 * and on staying inside the picture.
 */
#include "engine/render/png_reader.h"

#include <png.h>

#include <algorithm>
#include <cstring>

#include "engine/core/assets.h"

namespace brumax {

// Runs even if the reader's constructor throws, as the decoder is complete by then; libpng accepts
// pointers that are still null.
PngReader::Decoder::~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }

PngReader::PngReader(std::string assetName, Region wanted)
    : name(std::move(assetName)), file(Assets::Path(name), std::ios::binary), region(wanted) {
  if (!file) throw AssetError(name, "", "the file is missing or can't be read");
  // libpng's error handler must not return, so it leaves by throwing.
  const auto fail = [](png_struct* png, const char* problem) {
    throw AssetError(static_cast<PngReader*>(png_get_error_ptr(png))->name, "", problem);
  };
  const auto read = [](png_struct* png, uint8_t* bytes, size_t count) {
    std::ifstream& file = static_cast<PngReader*>(png_get_io_ptr(png))->file;
    if (!file.read(reinterpret_cast<char*>(bytes), std::streamsize(count))) {
      png_error(png, "the file is cut short");
    }
  };
  png_struct* png = decoder.png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, this, fail, nullptr);
  png_info* info = decoder.info = png_create_info_struct(png);
  png_set_read_fn(png, this, read);
  png_read_info(png, info);
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_RGBA || png_get_bit_depth(png, info) != 8) {
    throw AssetError(name, "", "expected 8-bit RGBA pixels");
  }
  pictureWidth = int(png_get_image_width(png, info));
  const int pictureHeight = int(png_get_image_height(png, info));
  if (region.width == 0) region = {0, 0, pictureWidth, pictureHeight};
  if (region.x < 0 || region.y < 0 || region.width <= 0 || region.height <= 0 ||
      region.x + region.width > pictureWidth || region.y + region.height > pictureHeight) {
    throw AssetError(name, "", "a page reaches outside the picture");
  }
}

std::span<uint8_t> PngReader::ReadRows(int count) {
  const size_t pitch = size_t(pictureWidth) * 4, kept = size_t(region.width) * 4;
  // Rows can't be skipped without decoding them. With a region at row 100 and a `count` of 64, two
  // calls return nothing, having passed 64 and 36 rows, so an empty result doesn't mean the end.
  if (read < region.y) {
    rows.resize(pitch);
    for (const int end = std::min(region.y, read + count); read < end; ++read) {
      png_read_row(decoder.png, rows.data(), nullptr);
    }
    return {};
  }
  count = std::min(count, region.y + region.height - read);
  // libpng writes whole rows, so each needs the full pitch until it is packed. For 20 pixels at x
  // 10 of a picture 100 wide, row 1 is read at byte 400 and its part moves from 440 to 80.
  rows.resize(pitch * count);
  for (int row = 0; row < count; ++row) {
    png_read_row(decoder.png, &rows[row * pitch], nullptr);
    // Each row moves to where the one before it ends, which is never further on.
    std::memmove(&rows[row * kept], &rows[row * pitch + size_t(region.x) * 4], kept);
  }
  read += count;
  return {rows.data(), kept * count};
}

}  // namespace brumax
