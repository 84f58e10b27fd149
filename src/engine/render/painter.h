// Everything on the screen is drawn through this: it gathers textured triangles into as few draw
// calls as the drawing order allows. Only a change of texture or clip needs a new call. Before
// that, it leaves out what is hidden behind opaque pieces drawn later, and cuts what is partly
// hidden down to the rectangle of it that may still show, or to bands of its rows where a pile in
// front leaves it showing in more than one place.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/sprite.h"

namespace brumax {

class Device;

enum class Blend { Normal, Additive };

struct Paint {
  Color color;
  Blend blend = Blend::Normal;
};

struct Vertex {
  Vec2 position;
  // Within the sprite: (0, 0) is its bottom left corner and (1, 1) its top right.
  Vec2 uv;
  Color color;
};

// How a sprite fills an area of another size: its borders keep theirs, and its middle stretches or
// repeats.
struct Slicing {
  // The length of one drawing pixel in the area's units.
  float pixelSize = 1;
  bool tileX = false, tileY = false;
  // Shifts the pattern of a repeating middle, in tiles.
  Vec2 offset;
};

class Painter {
 public:
  Painter(Device& target, Vec2 size);

  // From the world to the screen's pixels (y up); applied after each call's `placement`.
  Affine view;
  // Multiplies every colour.
  Color tint;

  // At its natural size in units, with its pivot at the placement's origin.
  void DrawSprite(const Sprite& sprite, const Affine& placement, Paint paint = {});
  // Stretches a sprite, or with none plain colour, over `area`; `part` picks a piece of it.
  void DrawRect(const Sprite* sprite, const Rect& area, const Affine& placement, Paint paint = {},
                const Rect& part = {{0, 0}, {1, 1}});
  // Only the tiles in sight cost anything, so the area may be as good as endless.
  void DrawSliced(const Sprite& sprite, const Rect& area, const Affine& placement, Paint paint = {},
                  const Slicing& slicing = {});
  // Plain colour over `area`, changing evenly from `bottom` to `top`. Upright on the screen, it is
  // cut into columns, each of which leaves out the rows that later pieces hide of it.
  void DrawGradient(const Rect& area, const Affine& placement, Color bottom, Color top,
                    Paint paint = {});
  void DrawTriangles(const Sprite* sprite, std::span<const Vertex> vertices,
                     std::span<const int> indices, const Affine& placement, Paint paint = {});

  // Confines drawing to a rectangle of the screen, within the clips already pushed.
  void PushClip(const Rect& screenArea);
  void PopClip() { clips.pop_back(); }
  // Whether any of a rectangle of the world could show.
  bool CanSee(const Rect& worldArea) const { return view.Bounds(worldArea).Overlaps(clips.back()); }

  // What is drawn from here on changes seldom, like a menu over a moving world: while it stays the
  // same, the window may keep it drawn in a texture of its own. Until the next flush.
  void BeginSteady() { steadyPiece = int(pieces.size()); }
  // Hands what has been gathered to the device.
  void Flush();
  Device& GetDevice() const { return device; }

 private:
  friend class Device;

  struct ScreenVertex {
    Vec2 position, uv;
    uint8_t color[4];
  };
  // What one call drew. Its indices count from `firstVertex`.
  struct Piece {
    const Texture* texture;
    Rect clip, covered;
    // What it paints over completely; empty if that is not known.
    Rect solid;
    // Or, if it is turned on the screen, the corners of that.
    std::array<Vec2, 4> turnedSolid;
    bool turned = false;
    int firstVertex, endVertex, firstIndex, endIndex;
    // Where its outlines lie in `cutOutlines` once it is cut; none if `firstCut == endCut`.
    int firstCut = 0, endCut = 0;
    // Its vertices go round a convex outline in order, and its places in the texture and its
    // colours change evenly over it: it can be cut to a rectangle of the screen.
    bool convex;
    // Four corners whose sides are upright and level on the screen.
    bool upright;
    // The stretched middle of a sliced sprite, which shows no detail.
    bool stretched;
  };
  struct Batch {
    const Texture* texture;
    Rect clip, covered;
    // Indices count from `firstVertex`.
    int firstVertex, endVertex;
    std::vector<int> indices;
  };

  // `solid` is the part of `part` that the sprite fills completely, if any; `uv` is where the
  // sprite's pixels lie in its texture, if not at its own.
  void DrawQuad(const Sprite* sprite, const Rect& area, const Affine& placement, Paint paint,
                const Rect& part, const Rect* solid = nullptr, const Rect* uv = nullptr);
  struct Shape {
    // Four corners as `DrawQuad` lays them out.
    bool quad = false;
    // Corners in order round a convex outline, over which the texture and the colours change
    // evenly; a quad is one.
    bool convex = false;
    // In the placement's units: what it paints over completely, if that is known.
    const Rect* solid = nullptr;
    // Where the sprite's pixels lie in its texture, if not at its own `uv`.
    const Rect* uv = nullptr;
  };
  void AddPiece(const Sprite* sprite, std::span<const Vertex> vertices,
                std::span<const int> indices, const Affine& placement, Paint paint, Shape shape);
  // Leaves out what nothing would see.
  void Cull();
  // Cuts a convex piece down to what lies within `areas` (screen pixels, y up; their sides may be
  // endless), which do not overlap.
  void Cut(Piece& piece, std::span<const Rect> areas);
  // Puts the pieces that were cut in place of what they were.
  void Settle();
  void Gather();
  // Joins no batch before `earliest`.
  Batch& BatchFor(const Piece& piece, size_t earliest);

  Device& device;
  std::vector<Rect> clips;
  std::vector<ScreenVertex> screenVertices;
  std::vector<Piece> pieces;
  // The cut pieces' outlines, and then room to gather every piece's vertices and indices again.
  std::vector<ScreenVertex> cutVertices, settledVertices;
  struct Outline {
    int first, end;
  };
  std::vector<Outline> cutOutlines;
  std::vector<Rect> bands;
  std::vector<int> settledIndices;
  // While a sliced sprite's stretched middle is drawn.
  bool stretching = false;
  std::vector<int> pieceIndices;
  std::vector<Batch> batches;
  // Where the steady pieces and their batches begin; none are steady when these are at the end.
  int steadyPiece = -1;
  size_t steadyBatch = 0;
};

}  // namespace brumax
