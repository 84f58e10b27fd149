#include "engine/render/painter.h"

#include <array>
#include <ranges>

#include "engine/render/device.h"
#include "engine/render/occlusion.h"

namespace brumax {
namespace {

// How many batches back a piece may be moved to join one of its own texture.
constexpr int kLookBack = 12;
constexpr int kMostTiles = 1024;
// A slice longer than this share of its stretch of the sprite is stretched.
constexpr float kStretch = 1.01f;

// A stretch of one axis, and the stretch of the sprite (0..1) that it shows.
struct Slice {
  float from, to, spriteFrom, spriteTo;
  // Of the sprite's middle, not of a border.
  bool middle = true;
};

// One axis of a sliced sprite. The borders and `natural` are in the area's units.
struct SlicedAxis {
  float min, max;
  float natural, lowBorder, highBorder;
  bool tiled;
  float offset;

  void Cut(float seenMin, float seenMax, std::vector<Slice>& slices) const {
    slices.clear();
    const float borders = lowBorder + highBorder;
    const float squeeze = borders > max - min ? (max - min) / borders : 1;
    const float from = min + lowBorder * squeeze, to = max - highBorder * squeeze;
    const float low = lowBorder / natural, high = 1 - highBorder / natural;
    if (lowBorder > 0) slices.push_back({min, from, 0, low, false});
    if (highBorder > 0) slices.push_back({to, max, high, 1, false});
    if (to <= from) return;
    if (!tiled || natural <= borders) return slices.push_back({from, to, low, high});

    // In doubles, because an endless area starts very far from what is seen of it.
    const double tile = natural - borders, origin = from - offset * tile;
    const double first = std::floor((std::max(from, seenMin) - origin) / tile);
    for (int i = 0; i < kMostTiles; ++i) {
      const double start = origin + (first + i) * tile, next = origin + (first + i + 1) * tile;
      if (start >= std::min(to, seenMax)) break;
      const double begin = std::max<double>(start, from), end = std::min<double>(next, to);
      slices.push_back({float(begin), float(end), Lerp(low, high, float((begin - start) / tile)),
                        Lerp(low, high, float((end - start) / tile))});
    }
  }
};

bool operator==(const Rect& a, const Rect& b) { return a.min == b.min && a.max == b.max; }

Rect Intersection(const Rect& a, const Rect& b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

// As the device cuts a clip to whole pixels.
Rect Rounded(const Rect& clip) { return {glm::round(clip.min), glm::round(clip.max)}; }

template <typename Corner>
bool OfOneColour(std::span<const Corner> corners) {
  return std::ranges::all_of(corners, [&](const Corner& corner) {
    return std::equal(corner.color, corner.color + 4, corners[0].color);
  });
}

}  // namespace

Painter::Painter(Device& target, Vec2 size) : device(target), clips{Rect{{}, size}} {}

void Painter::DrawSprite(const Sprite& sprite, const Affine& placement, Paint paint) {
  DrawRect(&sprite, sprite.Bounds(), placement, paint);
}

void Painter::DrawRect(const Sprite* sprite, const Rect& area, const Affine& placement, Paint paint,
                       const Rect& part) {
  // Turned strips could show cracks between them.
  const bool inStrips = sprite && !sprite->strips.empty() && placement.x.y == 0 &&
                        placement.y.x == 0 && part.Size().x > 0 && part.Size().y > 0;
  if (!inStrips) return DrawQuad(sprite, area, placement, paint, part);
  const auto count = float(sprite->strips.size());
  const auto toArea = [&](Vec2 uv) {
    return glm::mix(area.min, area.max, (uv - part.min) / part.Size());
  };
  for (size_t i = 0; i < sprite->strips.size(); ++i) {
    const float left = float(i) / count, right = float(i + 1) / count;
    const Vec2 ink = sprite->strips[i];
    const Rect piece{glm::max(part.min, {left, ink[0]}), glm::min(part.max, {right, ink[1]})};
    if (piece.max.x <= piece.min.x || piece.max.y <= piece.min.y) continue;
    const Vec2 fill = i < sprite->solid.size() ? sprite->solid[i] : Vec2();
    const Rect solid{glm::max(piece.min, {left, fill[0]}), glm::min(piece.max, {right, fill[1]})};
    const Rect solidArea{toArea(solid.min), toArea(solid.max)};
    DrawQuad(sprite, {toArea(piece.min), toArea(piece.max)}, placement, paint, piece,
             solid.max.y > solid.min.y ? &solidArea : nullptr);
  }
}

void Painter::DrawQuad(const Sprite* sprite, const Rect& area, const Affine& placement, Paint paint,
                       const Rect& part, const Rect* solid) {
  const Vertex corners[] = {{area.min, part.min},
                            {{area.max.x, area.min.y}, {part.max.x, part.min.y}},
                            {area.max, part.max},
                            {{area.min.x, area.max.y}, {part.min.x, part.max.y}}};
  constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
  AddPiece(sprite, corners, kIndices, placement, paint,
           {.quad = true, .solid = sprite ? solid : &area});
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& area, const Affine& placement,
                         Paint paint, const Slicing& slicing) {
  if (area.max.x <= area.min.x || area.max.y <= area.min.y) return;
  static std::vector<Slice> columns, rows;
  const Rect seen = (view * placement).Inverse().Bounds(clips.back());
  const float pixel = slicing.pixelSize;
  const Vec2 natural = sprite.PixelSize() * pixel;
  const Sprite::Border& border = sprite.border;
  const SlicedAxis across{area.min.x,           area.max.x,    natural.x,       border.left * pixel,
                          border.right * pixel, slicing.tileX, slicing.offset.x};
  const SlicedAxis up{area.min.y,         area.max.y,    natural.y,       border.bottom * pixel,
                      border.top * pixel, slicing.tileY, slicing.offset.y};
  across.Cut(seen.min.x, seen.max.x, columns);
  up.Cut(seen.min.y, seen.max.y, rows);
  // Drawn larger than it is, along either side.
  const auto stretched = [](const Slice& slice, float length) {
    return slice.to - slice.from > (slice.spriteTo - slice.spriteFrom) * length * kStretch;
  };
  for (const Slice& row : rows) {
    for (const Slice& column : columns) {
      stretching = stretched(column, natural.x) || stretched(row, natural.y);
      const Rect piece{{column.from, row.from}, {column.to, row.to}};
      const Rect part{{column.spriteFrom, row.spriteFrom}, {column.spriteTo, row.spriteTo}};
      if (sprite.solidMiddle && sprite.strips.empty() && column.middle && row.middle) {
        DrawQuad(&sprite, piece, placement, paint, part, &piece);
      } else {
        DrawRect(&sprite, piece, placement, paint, part);
      }
    }
  }
  stretching = false;
}

void Painter::DrawTriangles(const Sprite* sprite, std::span<const Vertex> vertices,
                            std::span<const int> indices, const Affine& placement, Paint paint) {
  AddPiece(sprite, vertices, indices, placement, paint, {});
}

void Painter::AddPiece(const Sprite* sprite, std::span<const Vertex> vertices,
                       std::span<const int> indices, const Affine& placement, Paint paint,
                       Shape shape) {
  const Color base = paint.color * tint;
  if (base.a <= 0 || indices.empty()) return;
  const Affine toScreen = view * placement;
  const float height = clips.front().max.y;
  const Rect uv = sprite ? sprite->uv : Rect{};
  const bool premultiplied = device.IsPremultiplied();
  const bool covers = paint.blend == Blend::Normal || !premultiplied;
  const int first = int(screenVertices.size());
  Rect covered{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vertex& vertex : vertices) {
    const Vec2 at = toScreen * vertex.position, within = glm::clamp(vertex.uv, 0.f, 1.f);
    covered = {glm::min(covered.min, at), glm::max(covered.max, at)};
    const Color color = vertex.color * base;
    const float alpha = Clamp01(color.a), gain = premultiplied ? alpha * 255 : 255;
    const auto channel = [gain](float value) { return uint8_t(Clamp01(value) * gain + 0.5f); };
    screenVertices.push_back(
        {{at.x, height - at.y},
         glm::clamp(uv.min + uv.Size() * Vec2(within.x, 1 - within.y), 0.f, 1.f),
         {channel(color.r), channel(color.g), channel(color.b),
          uint8_t(covers ? alpha * 255 + 0.5f : 0)}});
  }
  if (!covered.Overlaps(clips.back())) return screenVertices.resize(first);

  const std::span<const ScreenVertex> made(screenVertices.begin() + first, screenVertices.end());
  const bool upright = shape.quad && toScreen.x.y == 0 && toScreen.y.x == 0;
  const bool trimmable = upright && OfOneColour(made);
  const bool opaque = trimmable && paint.blend == Blend::Normal && made[0].color[3] == 255;
  const Rect* solid = shape.solid;
  pieces.push_back({.texture = sprite ? sprite->texture : nullptr,
                    .clip = clips.back(),
                    .covered = covered,
                    .solid = opaque && solid ? toScreen.Bounds(*solid) : Rect{},
                    .firstVertex = first,
                    .endVertex = int(screenVertices.size()),
                    .firstIndex = int(pieceIndices.size()),
                    .endIndex = int(pieceIndices.size() + indices.size()),
                    .trimmable = trimmable,
                    .stretched = stretching});
  pieceIndices.insert(pieceIndices.end(), indices.begin(), indices.end());
}

void Painter::Cull() {
  Occlusion occlusion(int(clips.front().max.x));
  for (Piece& piece : std::views::reverse(pieces)) {
    const Rect clip = Rounded(piece.clip);
    const Rect area = Intersection(piece.covered, clip);
    const Occlusion::Rows open = occlusion.Uncovered(area);
    if (open.low >= open.high) {
      piece.endIndex = piece.firstIndex;
      continue;
    }
    if (piece.trimmable && (open.low > area.min.y || open.high < area.max.y)) {
      Trim(piece, std::max(open.low, piece.covered.min.y),
           std::min(open.high, piece.covered.max.y));
    }
    occlusion.Cover(Intersection(piece.solid, clip));
  }
}

// Moves the bottom and top edges of an upright rectangle, and their places in the texture with
// them.
void Painter::Trim(Piece& piece, float bottom, float top) {
  const float height = clips.front().max.y;
  ScreenVertex* corners = &screenVertices[piece.firstVertex];
  const std::array<ScreenVertex, 4> before{corners[0], corners[1], corners[2], corners[3]};
  const bool moveBottom = bottom != piece.covered.min.y, moveTop = top != piece.covered.max.y;
  for (int i = 0; i < 4; ++i) {
    ScreenVertex& corner = corners[i];
    // Its partner on the same side, across the rectangle.
    const ScreenVertex* partner = before.data();
    while (partner == &before[i] || partner->position.x != corner.position.x) ++partner;
    // The screen's vertices have y down.
    const bool atBottom = corner.position.y > partner->position.y;
    if (!(atBottom ? moveBottom : moveTop)) continue;
    const float moved = height - (atBottom ? bottom : top);
    corner.uv = Lerp(corner.uv, partner->uv,
                     (moved - corner.position.y) / (partner->position.y - corner.position.y));
    corner.position.y = moved;
  }
  piece.covered.min.y = bottom;
  piece.covered.max.y = top;
}

void Painter::Gather() {
  const size_t steady = steadyPiece < 0 ? pieces.size() : size_t(steadyPiece);
  for (size_t p = 0; p < pieces.size(); ++p) {
    if (p == steady) steadyBatch = batches.size();
    const Piece& piece = pieces[p];
    if (piece.endIndex == piece.firstIndex) continue;
    Batch& batch = BatchFor(piece, p < steady ? 0 : steadyBatch);
    batch.covered = {glm::min(batch.covered.min, piece.covered.min),
                     glm::max(batch.covered.max, piece.covered.max)};
    batch.endVertex = piece.endVertex;
    for (int i = piece.firstIndex; i < piece.endIndex; ++i) {
      batch.indices.push_back(piece.firstVertex - batch.firstVertex + pieceIndices[i]);
    }
  }
  if (steady == pieces.size()) steadyBatch = batches.size();
}

// A piece may join an earlier batch as long as nothing gathered since lies beneath it.
Painter::Batch& Painter::BatchFor(const Piece& piece, size_t earliest) {
  const int last = int(batches.size()) - 1;
  for (int i = last; i >= std::max(int(earliest), last - kLookBack); --i) {
    if (batches[i].texture == piece.texture && batches[i].clip == piece.clip) return batches[i];
    if (batches[i].covered.Overlaps(piece.covered)) break;
  }
  batches.push_back({piece.texture, piece.clip, piece.covered, piece.firstVertex});
  return batches.back();
}

void Painter::PushClip(const Rect& screenArea) {
  const Rect outer = clips.back();
  clips.push_back({glm::max(outer.min, screenArea.min), glm::min(outer.max, screenArea.max)});
}

void Painter::Flush() {
  Cull();
  Gather();
  device.Submit(*this);
  steadyPiece = -1;
  pieces.clear();
  pieceIndices.clear();
  batches.clear();
  screenVertices.clear();
}

}  // namespace brumax
