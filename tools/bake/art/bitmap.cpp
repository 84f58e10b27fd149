/*
 * Turns SVG text into RGBA pixels, reads and writes PNG files, and offers the steps for building a
 * texture from many pictures. Rasterise goes through temporary files and the external rsvg-convert
 * program, then loads the result with libpng. InkBounds and Cropped cut away empty borders, Pack
 * assigns places to rectangles, and Paste copies pixels with a repeated edge. Pack leaves half the
 * gap around each rectangle, which is the room a bleed of that width needs.
 */
#include "bitmap.h"

#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <stdexcept>

namespace brumax::bake {
namespace {

// Takes the words by value because the argument array needs writable strings, which must stay in
// place until the child has started. Throws if it cannot be started, and returns true only for a
// normal exit with code 0.
bool Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
    throw std::runtime_error("cannot start " + command[0]);
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && status == 0;
}

Bitmap Load(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    throw std::runtime_error(path + ": " + image.message);
  }
  // Set between the two read calls, this makes libpng convert whatever the file holds to four
  // 8-bit channels. The row stride of 0 below means rows without padding.
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
    throw std::runtime_error(path + ": " + image.message);
  }
  return bitmap;
}

// Drops each rectangle, in the given order, onto the lowest stretch of those already placed.
PixelRect PackInto(int width, const std::vector<size_t>& order, std::vector<PixelRect>& rects,
                   int gap) {
  // For each column the first free row below what is already placed, gaps included. `width` must
  // be at least the widest rectangle plus the gap, or no position is found.
  std::vector<int> skyline(width, 0);
  PixelRect used;
  for (const size_t index : order) {
    PixelRect& rect = rects[index];
    const int span = rect.width + gap;
    auto best = skyline.begin();
    int bestTop = INT32_MAX;
    for (auto at = skyline.begin(); skyline.end() - at >= span; ++at) {
      // Inside a flat stretch, starting one column further left covers nothing higher, so only the
      // first column of each step needs a look.
      if (at != skyline.begin() && at[0] == at[-1]) continue;
      const int top = *std::max_element(at, at + span);
      // The strict comparison keeps the leftmost of equally low places.
      if (top < bestTop) best = at, bestTop = top;
    }
    // With a gap of 2, a 10 by 5 rectangle on an empty skyline raises 12 columns to 7, sits at (1,
    // 1) and makes the used size 12 by 7.
    std::fill_n(best, span, bestTop + rect.height + gap);
    rect.x = static_cast<int>(best - skyline.begin()) + gap / 2;
    rect.y = bestTop + gap / 2;
    used.width = std::max(used.width, rect.x + rect.width + gap / 2);
    used.height = std::max(used.height, rect.y + rect.height + gap / 2);
  }
  return used;
}

}  // namespace

// Calls that run at the same time need different `scratch` values, since the temporary names are
// built from it.
Bitmap Bitmap::Rasterise(const std::string& svg, int width, int height,
                         const std::string& scratch) {
  const std::string input = scratch + ".tmp.svg", output = scratch + ".tmp.png";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // converter opens it.
  std::ofstream(input) << svg;
  const bool drawn = Run({"rsvg-convert", "-w", std::to_string(width), "-h", std::to_string(height),
                          "-o", output, input});
  // Removed before the result is checked, so a failed conversion does not leave it behind.
  std::remove(input.c_str());
  if (!drawn) throw std::runtime_error("rsvg-convert could not draw it");
  Bitmap bitmap = Load(output);
  std::remove(output.c_str());
  return bitmap;
}

void Bitmap::Save(const std::string& path) const {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_RGBA;
  // Favours quick encoding over a small file; the pixels are stored without loss either way.
  image.flags = PNG_IMAGE_FLAG_FAST;
  if (!png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr)) {
    throw std::runtime_error(path + ": " + image.message);
  }
}

// Counts a pixel as ink if its alpha is not 0. `right` and `bottom` are exclusive: a single pixel
// at (3, 2) gives {3, 2, 1, 1}. Any ink makes `right` at least 1, so 0 means an empty picture.
PixelRect Bitmap::InkBounds() const {
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

// The rectangle may reach outside the bitmap. Only the overlap is copied, and it keeps its offset:
// with rect.x = -2, source column 0 lands in column 2.
Bitmap Bitmap::Cropped(const PixelRect& rect) const {
  Bitmap result(rect.width, rect.height);
  for (int y = std::max(rect.y, 0); y < std::min(rect.y + rect.height, height); ++y) {
    for (int x = std::max(rect.x, 0); x < std::min(rect.x + rect.width, width); ++x) {
      result.At(x - rect.x, y - rect.y) = At(x, y);
    }
  }
  return result;
}

// Writes `bleed` pixels beyond the rectangle on all sides, so the target needs that much room
// around (x, y). With a bleed, `from` must be at least one pixel in each direction, because
// std::clamp needs ordered bounds.
void Bitmap::Paste(const Bitmap& source, const PixelRect& from, int x, int y, int bleed) {
  for (int row = -bleed; row < from.height + bleed; ++row) {
    const int sourceRow =
        std::clamp(from.y + std::clamp(row, 0, from.height - 1), 0, source.height - 1);
    for (int column = -bleed; column < from.width + bleed; ++column) {
      const int sourceColumn =
          std::clamp(from.x + std::clamp(column, 0, from.width - 1), 0, source.width - 1);
      At(x + column, y + row) = source.At(sourceColumn, sourceRow);
    }
  }
}

// Fills in x and y and returns the size used. Only the index list is sorted, so the caller's
// rectangles keep their order; tall ones go first, and the stable sort gives equal heights a fixed
// sequence.
PixelRect Pack(std::vector<PixelRect>& rects, int gap) {
  std::vector<size_t> order(rects.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return rects[a].height > rects[b].height; });
  double area = 0;
  int widest = 0;
  for (const PixelRect& rect : rects) {
    area += static_cast<double>(rect.width + gap) * (rect.height + gap);
    widest = std::max(widest, rect.width + gap);
  }
  // Texture memory is scarce, so try several widths and keep the tightest.
  int bestWidth = 0;
  int64_t bestArea = INT64_MAX;
  for (int tenths = 8; tenths <= 16; ++tenths) {
    // Tries 0.8 to 1.6 times the side of a square with the total area: 10000 pixels give widths
    // from 80 to 160. The lower bound `widest` guarantees that each rectangle fits.
    const int width = std::max(widest, static_cast<int>(std::sqrt(area) * tenths / 10));
    const PixelRect used = PackInto(width, order, rects, gap);
    const int64_t usedArea = static_cast<int64_t>(used.width) * used.height;
    if (usedArea < bestArea) bestWidth = width, bestArea = usedArea;
  }
  // The trials overwrote the positions with those of the last width, so the best one is laid out
  // again.
  return PackInto(bestWidth, order, rects, gap);
}

}  // namespace brumax::bake
