#include "engine/render/painter.h"

#include "engine/render/device.h"

namespace brumax {
namespace {

// How many batches back a piece may be moved to join one of its own texture.
constexpr int kLookBack = 12;
constexpr int kMostTiles = 1024;

// A stretch of one axis, and the stretch of the sprite (0..1) that it shows.
struct Slice {
  float from, to, spriteFrom, spriteTo;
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
    if (lowBorder > 0) slices.push_back({min, from, 0, low});
    if (highBorder > 0) slices.push_back({to, max, high, 1});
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
  float index = 0;
  for (const Vec2& ink : sprite->strips) {
    const Rect piece{glm::max(part.min, {index / count, ink[0]}),
                     glm::min(part.max, {(index + 1) / count, ink[1]})};
    ++index;
    if (piece.max.x <= piece.min.x || piece.max.y <= piece.min.y) continue;
    DrawQuad(sprite, {toArea(piece.min), toArea(piece.max)}, placement, paint, piece);
  }
}

void Painter::DrawQuad(const Sprite* sprite, const Rect& area, const Affine& placement, Paint paint,
                       const Rect& part) {
  const Vertex corners[] = {{area.min, part.min},
                            {{area.max.x, area.min.y}, {part.max.x, part.min.y}},
                            {area.max, part.max},
                            {{area.min.x, area.max.y}, {part.min.x, part.max.y}}};
  constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
  DrawTriangles(sprite, corners, kIndices, placement, paint);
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
  for (const Slice& row : rows) {
    for (const Slice& column : columns) {
      DrawRect(&sprite, {{column.from, row.from}, {column.to, row.to}}, placement, paint,
               {{column.spriteFrom, row.spriteFrom}, {column.spriteTo, row.spriteTo}});
    }
  }
}

void Painter::DrawTriangles(const Sprite* sprite, std::span<const Vertex> vertices,
                            std::span<const int> indices, const Affine& placement, Paint paint) {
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

  Batch& batch = BatchFor(sprite ? sprite->texture : nullptr, covered, first);
  batch.covered = {glm::min(batch.covered.min, covered.min),
                   glm::max(batch.covered.max, covered.max)};
  batch.endVertex = int(screenVertices.size());
  for (const int index : indices) batch.indices.push_back(first - batch.firstVertex + index);
}

// A piece may join an earlier batch as long as nothing gathered since lies beneath it.
Painter::Batch& Painter::BatchFor(const Texture* texture, const Rect& covered, int firstVertex) {
  const int last = int(batches.size()) - 1;
  for (int i = last; i >= std::max(0, last - kLookBack); --i) {
    if (batches[i].texture == texture && batches[i].clip == clips.back()) return batches[i];
    if (batches[i].covered.Overlaps(covered)) break;
  }
  batches.push_back({texture, clips.back(), covered, firstVertex});
  return batches.back();
}

void Painter::PushClip(const Rect& screenArea) {
  const Rect outer = clips.back();
  clips.push_back({glm::max(outer.min, screenArea.min), glm::min(outer.max, screenArea.max)});
}

void Painter::Flush() {
  device.Submit(*this);
  batches.clear();
  screenVertices.clear();
}

}  // namespace brumax
