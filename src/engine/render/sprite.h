// Baked pictures by name: "props/items#coin" is the part "coin" of assets/art/props/items.svg.
// Looking one up reads no pixels and needs no display, and its address never changes.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace brumax {

// Drawing pixels to a world unit.
inline constexpr float kPixelsPerUnit = 60;

// Identifies an image: a picture, or one page of a sheet. The display holds its pixels while
// something is drawn from it.
struct Texture {
  std::string file;
  // The page's rectangle in the picture, in its pixels, rows down; all of it if `width` is 0.
  int x = 0, y = 0, width = 0, height = 0;
};

struct Sprite {
  struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  // Its group's id in a sheet; empty for a drawing that is one sprite.
  std::string part;
  const Texture* texture = nullptr;
  Rect uv;
  // These three are in the drawing's own pixels, y down.
  Rect box;
  Vec2 pivot;
  Border border;
  // For a wide sprite, cut into equal upright strips: between which heights (0..1) each has ink.
  std::vector<Vec2> strips;
  // And between which heights each strip is wholly opaque, if it is anywhere.
  std::vector<Vec2> solid;
  // For a sprite whose texture holds it strip by strip, each trimmed to its ink: for each strip,
  // where `uv` would be if all of the sprite lay where that strip does. Such a sprite is drawn
  // strip by strip however it is placed, and `uv` holds only its first strip with ink, so it is
  // never drawn with `Painter::DrawTriangles`.
  std::vector<Rect> cuts;
  // Around its ink, where that saves enough of its box: corners as shares of its width and height
  // from its bottom left. Outside them, nothing of it is drawn at any size.
  std::vector<Vec2> outline;
  // In the same shares, a rectangle that is wholly opaque at any size; empty if there is none.
  Rect interior;
  // For a sliced sprite: its middle, which stretches or repeats, is wholly opaque.
  bool solidMiddle = false;

  Vec2 PixelSize() const { return box.Size(); }
  // In units about the pivot, y up.
  Rect Bounds() const { return BoundsAbout(pivot); }
  // In units about any point of the drawing, y up.
  Rect BoundsAbout(Vec2 point) const {
    return {Vec2(box.min.x - point.x, point.y - box.max.y) / kPixelsPerUnit,
            Vec2(box.max.x - point.x, point.y - box.min.y) / kPixelsPerUnit};
  }
};

class Sprites {
 public:
  // Never null: throws `AssetError` if there is no such sprite.
  static const Sprite* Get(std::string_view name);
  // Null if there is no such sprite.
  static const Sprite* Find(std::string_view name);
  // The parts of a drawing in document order. Throws `AssetError` if there is no such drawing.
  static std::span<const Sprite> Sheet(std::string_view name);
};

}  // namespace brumax
