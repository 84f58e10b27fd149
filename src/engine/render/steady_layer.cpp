/*
 * Weighs, frame by frame, drawing the steady pieces directly against keeping them in a texture, by
 * counting the pixels each way would write. `Next` compares the pieces with those of the frame
 * before, place by place in the list, and marks the screen squares that they reach and those that
 * changed. `last`, `current` and `cheaperFrames` carry over between calls, so it must see the
 * frames in order.
 */
#include "engine/render/steady_layer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace brumax {
namespace {

float Area(const Rect& rect) {
  // Rectangles that don't meet have an intersection with its max below its min; clamping makes
  // that count as nothing.
  const Vec2 size = glm::max(rect.Size(), Vec2(0));
  return size.x * size.y;
}

Rect Intersection(const Rect& a, const Rect& b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

Rect Bounds(const Rect& a, const Rect& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// Joins the two rectangles whose bounds add the fewest pixels, until only `most` are left.
void JoinUntil(size_t most, std::vector<Rect>& rects) {
  // Pairing many would cost more than the pixels that it saves.
  if (rects.size() > 8 * most) {
    // With `most` at 4, this is from 33 rectangles on.
    for (const Rect& rect : rects) rects.front() = Bounds(rects.front(), rect);
    rects.resize(1);
  }
  while (rects.size() > most) {
    size_t first = 0, second = 1;
    float added = INFINITY;
    for (size_t i = 0; i < rects.size(); ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        // Two squares side by side add 0 pixels, while two that touch only at a corner add 8192,
        // the area of the two empty squares in their bounds.
        const float extra = Area(Bounds(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
        if (extra < added) std::tie(added, first, second) = std::tuple(extra, i, j);
      }
    }
    rects[first] = Bounds(rects[first], rects[second]);
    // `second` is always the larger index, so erasing it leaves `first` in place.
    rects.erase(rects.begin() + std::ptrdiff_t(second));
  }
}

// Squares of the screen, marked where some area reaches them.
class Squares {
 public:
  explicit Squares(Vec2 screen)
      : screen(screen),
        columns(int(std::ceil(screen.x / SteadyLayer::kSquare))),
        rows(int(std::ceil(screen.y / SteadyLayer::kSquare))),
        marked(size_t(columns) * size_t(rows)) {}

  void Mark(const Rect& area) {
    // Without this, an area of no width inside a square would still mark it, through the rounding
    // below.
    if (Area(area) <= 0) return;
    // Rounded outwards, so that a square touched in part counts: from 60 to 130 pixels marks
    // columns 0 to 2. What lies off the screen is cut away here and by the loops' limits.
    const glm::ivec2 from = glm::max(glm::floor(area.min / float(SteadyLayer::kSquare)), Vec2(0));
    const glm::ivec2 to = glm::ceil(area.max / float(SteadyLayer::kSquare));
    for (int y = from.y; y < std::min(to.y, rows); ++y) {
      for (int x = from.x; x < std::min(to.x, columns); ++x) marked[Index(x, y)] = true;
    }
  }
  // The marked squares as few rectangles: runs along each row, joined with the same run of the
  // row above.
  std::vector<Rect> Rects() const {
    std::vector<Rect> rects;
    std::vector<size_t> above, reaching;
    for (int y = 0; y < rows; ++y) {
      reaching.clear();
      for (int x = 0; x < columns;) {
        if (!marked[Index(x, y)]) {
          ++x;
          continue;
        }
        const int start = x;
        while (x < columns && marked[Index(x, y)]) ++x;
        const Rect run = Cell(start, y, x, y + 1);
        // `above` holds indices, not pointers, as `rects` may move while it grows. Only runs of
        // the row directly above are in it, so a gap starts a new rectangle.
        const auto same = std::ranges::find_if(above, [&](size_t i) {
          return rects[i].min.x == run.min.x && rects[i].max.x == run.max.x;
        });
        if (same != above.end()) {
          rects[*same].max.y = run.max.y;
          reaching.push_back(*same);
        } else {
          reaching.push_back(rects.size());
          rects.push_back(run);
        }
      }
      std::swap(above, reaching);
    }
    return rects;
  }

 private:
  size_t Index(int x, int y) const { return size_t(y) * size_t(columns) + size_t(x); }
  Rect Cell(int x0, int y0, int x1, int y1) const {
    const float square = SteadyLayer::kSquare;
    // The last squares are cut at the screen's edge: at a height of 720, the twelfth row spans 704
    // to 720.
    return {glm::min(Vec2(x0, y0) * square, screen), glm::min(Vec2(x1, y1) * square, screen)};
  }

  Vec2 screen;
  int columns, rows;
  std::vector<bool> marked;
};

}  // namespace

SteadyLayer::Plan SteadyLayer::Next(std::span<const Piece> pieces, Vec2 screen) {
  Plan plan;
  Squares reached(screen), changed(screen);
  float direct = 0;
  for (const Piece& piece : pieces) {
    reached.Mark(piece.area);
    direct += Area(piece.area);
  }
  // With another number of pieces, places in the list no longer correspond, so nothing is compared
  // and the texture is given up below.
  const bool sameShape = pieces.size() == last.size();
  for (size_t i = 0; sameShape && i < pieces.size(); ++i) {
    if (pieces[i].print == last[i].print) continue;
    // The old place is marked as well as the new one, or a piece that moved would leave its former
    // picture in the texture.
    changed.Mark(last[i].area);
    changed.Mark(pieces[i].area);
  }
  plan.shown = reached.Rects();
  plan.redraw = changed.Rects();
  JoinUntil(kMostRedrawn, plan.redraw);
  // Every pixel of the squares is written once more, and those redrawn are first cleared.
  float kept = 0;
  for (const Rect& rect : plan.shown) kept += Area(rect);
  for (const Rect& rect : plan.redraw) {
    kept += Area(rect);
    for (const Piece& piece : pieces) kept += Area(Intersection(piece.area, rect));
  }
  // Stored before any return, so that the next frame is compared with this one even when nothing
  // is kept.
  last.assign(pieces.begin(), pieces.end());
  // Two pieces that each fill a 1280 by 720 screen cost 1,843,200 pixels directly but 921,600 kept
  // and unchanged, so keeping wins. A tie goes to drawing directly.
  if (!sameShape || kept >= direct) {
    current = false;
    cheaperFrames = 0;
    plan.redraw.clear();
    return plan;
  }
  plan.kept = true;
  if (current) return plan;
  plan.redraw.clear();
  // The first two cheaper frames are still drawn directly; the third sets all three flags and
  // fills the texture whole, so `redraw` stays empty. One dearer frame starts the count again.
  plan.kept = plan.whole = current = ++cheaperFrames >= kSteadyFrames;
  return plan;
}

}  // namespace brumax
