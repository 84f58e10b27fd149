#pragma once

#include <vector>

#include "bitmap.h"
#include "strips.h"

namespace brumax::bake {

// One sprite of a sheet, stored whole or, given its strips, strip by strip.
struct SheetEntry {
  const Bitmap* bitmap;
  const std::vector<Strip>* cut = nullptr;
  // The page that it lies on. Each page is a rectangle of the picture that the game decodes as a
  // texture of its own, and only while something on it is drawn.
  int page = 0;
};

struct Sheet {
  Bitmap pixels;
  // For each entry, and for each of its strips if it is cut: where its top left pixel would lie
  // if all of it lay where it, or that strip, does. A strip without ink lies nowhere.
  std::vector<std::vector<PixelRect>> places;
  // Each page's rectangle, in page order, one below the other. A page without entries is empty.
  std::vector<PixelRect> pages;
};

// Packs each page's entries `2 * bleed` apart, each with its edge repeated `bleed` pixels outwards.
Sheet LayOut(const std::vector<SheetEntry>& entries, int bleed);

}  // namespace brumax::bake
