/*
 * Builds one picture from many sprites in three passes: it lists the pieces to store, packs each
 * page's pieces and stacks the pages downwards, then copies the pixels and notes where each piece
 * landed. The list of pieces and their rectangles share one index throughout.
 */
#include "sheet_layout.h"

#include <algorithm>

namespace brumax::bake {

Sheet LayOut(const std::vector<SheetEntry>& entries, int bleed) {
  // Which entry, which of its strips (or -1 for all of it), and which of its pixels.
  struct Stored {
    size_t entry;
    int strip;
    PixelRect from;
  };
  std::vector<Stored> stored;
  Sheet sheet;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Bitmap& bitmap = *entries[i].bitmap;
    if (!entries[i].cut) {
      stored.push_back({i, -1, {0, 0, bitmap.width, bitmap.height}});
      sheet.places.emplace_back(1);
      continue;
    }
    const std::vector<Strip>& strips = *entries[i].cut;
    for (size_t strip = 0; strip < strips.size(); ++strip) {
      // A strip without ink is not stored but still gets its slot in `places` below, with zero
      // width, so that strip numbers keep matching.
      if (strips[strip].kept.height > 0) stored.push_back({i, int(strip), strips[strip].kept});
    }
    sheet.places.emplace_back(strips.size());
  }
  int pageCount = 0;
  for (const SheetEntry& entry : entries) pageCount = std::max(pageCount, entry.page + 1);
  std::vector<PixelRect> rects(stored.size());
  int width = 0, top = 0;
  for (int page = 0; page < pageCount; ++page) {
    std::vector<PixelRect> onPage;
    for (const Stored& piece : stored) {
      if (entries[piece.entry].page == page)
        onPage.push_back({0, 0, piece.from.width, piece.from.height});
    }
    const PixelRect size = onPage.empty() ? PixelRect{} : Pack(onPage, 2 * bleed);
    // `next` counts this page's pieces alone, in the order in which the loop above pushed them.
    for (size_t i = 0, next = 0; i < stored.size(); ++i) {
      if (entries[stored[i].entry].page != page) continue;
      rects[i] = onPage[next++];
      rects[i].y += top;
    }
    sheet.pages.push_back({0, top, size.width, size.height});
    width = std::max(width, size.width);
    top += size.height;
  }
  sheet.pixels = Bitmap(width, top);
  for (size_t i = 0; i < stored.size(); ++i) {
    const auto& [entry, strip, from] = stored[i];
    const Bitmap& bitmap = *entries[entry].bitmap;
    sheet.pixels.Paste(bitmap, from, rects[i].x, rects[i].y, bleed);
    // A strip kept from column 63 and packed at x = 200 puts the whole sprite's left edge at 137;
    // the result can be negative.
    sheet.places[entry][std::max(strip, 0)] = {rects[i].x - from.x, rects[i].y - from.y,
                                               bitmap.width, bitmap.height};
  }
  return sheet;
}

}  // namespace brumax::bake
