// Plans how the window draws the steady part of its frames, such as the menus over a drifting
// world: kept in a texture of its own, where only the pieces that have changed since the last frame
// are drawn afresh, and laid over the world in the squares of the screen that it reaches. A
// pulsing badge then costs its own square, and the rest of the menu one write per pixel.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace brumax {

class SteadyLayer {
 public:
  // One piece of the steady part, in its order.
  struct Piece {
    // Of everything that decides how it is drawn.
    uint64_t print;
    // In screen pixels, rows down; empty if it is not drawn.
    Rect area;
  };
  struct Plan {
    // Whether the steady part comes from the texture this frame; if not, it is drawn as it is.
    bool kept = false;
    // If kept: whether the texture is drawn afresh whole, or else only within `redraw`.
    bool whole = false;
    std::vector<Rect> redraw;
    // Where the texture shows, in screen pixels, rows down.
    std::vector<Rect> shown;
  };

  static constexpr int kSquare = 64;
  // The texture is begun once the part has been cheaper kept for this many frames in a row.
  static constexpr int kSteadyFrames = 3;
  // What changed is drawn again in at most this many rectangles, for each draws every piece that
  // reaches it once more: the main menu's opening, drawn again in up to 20 rectangles a frame, made
  // 179 draw calls a frame, in which the software renderer's heap rose by up to 13 MB for a moment.
  static constexpr size_t kMostRedrawn = 4;

  Plan Next(std::span<const Piece> pieces, Vec2 screen);
  // The texture no longer holds the last frame's steady part, and is begun again only once it has
  // been cheaper for `kSteadyFrames` frames once more.
  void Forget() {
    current = false;
    cheaperFrames = 0;
  }

 private:
  std::vector<Piece> last;
  bool current = false;
  int cheaperFrames = 0;
};

}  // namespace brumax
