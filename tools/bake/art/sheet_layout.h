#pragma once

#include <vector>

#include "bitmap.h"
#include "strips.h"

namespace brumax::bake {

// One sprite of a sheet, stored whole or, given its strips, strip by strip.
struct SheetEntry {
  const Bitmap* bitmap;
  const std::vector<Strip>* cut = nullptr;
};

struct Sheet {
  Bitmap pixels;
  // For each entry, and for each of its strips if it is cut: where its top left pixel would lie
  // if all of it lay where it, or that strip, does. A strip without ink lies nowhere.
  std::vector<std::vector<PixelRect>> places;
};

// Packs the entries `2 * bleed` apart, each with its edge repeated `bleed` pixels outwards.
Sheet LayOut(const std::vector<SheetEntry>& entries, int bleed);

}  // namespace brumax::bake
