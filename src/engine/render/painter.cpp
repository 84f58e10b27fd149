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
// The width of the screen's columns that a gradient is cut into, in pixels.
constexpr float kGradientColumn = 64;
// How far inside what is hidden a piece is cut across a turned side, in pixels.
constexpr int kCutMargin = 1;
// The pixels of what is hidden that a band of a cut piece may take in to spare the triangles of
// another band: each costs the software renderer about what some hundreds of pixels do.
constexpr int kBandSlack = 1024;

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

// The largest upright rectangle about the centre of `area` turned by `turn`, which lies wholly
// within it: the occlusion knows only upright ones.
Rect Inscribed(const Affine& turn, const Rect& area) {
  const Vec2 half = area.Size() / 2.f, centre = turn * area.Center();
  const Vec2 a = turn.x * half.x, b = turn.y * half.y;
  const float d = std::abs(Cross(a, b));
  if (d == 0) return {};
  // A corner (w, h) lies within when p1 w + q1 h <= d and p2 w + q2 h <= d.
  const float p1 = std::abs(b.y), q1 = std::abs(b.x), p2 = std::abs(a.y), q2 = std::abs(a.x);
  // Rounding may put a corner a hair outside; it is shrunk by more than that below.
  const auto within = [&](Vec2 corner) {
    constexpr float kSlack = 1.0001f;
    return p1 * corner.x + q1 * corner.y <= d * kSlack &&
           p2 * corner.x + q2 * corner.y <= d * kSlack;
  };
  Vec2 best;
  const auto consider = [&](Vec2 corner) {
    if (std::isfinite(corner.x) && std::isfinite(corner.y) && corner.x > 0 && corner.y > 0 &&
        within(corner) && corner.x * corner.y > best.x * best.y) {
      best = corner;
    }
  };
  // The best for each bound alone, and where the two bounds meet.
  if (p1 > 0 && q1 > 0) consider({d / (2 * p1), d / (2 * q1)});
  if (p2 > 0 && q2 > 0) consider({d / (2 * p2), d / (2 * q2)});
  if (const float meet = p1 * q2 - q1 * p2; meet != 0) {
    consider({d * (q2 - q1) / meet, d * (p1 - p2) / meet});
  }
  constexpr float kShrink = 0.999f;
  return {centre - best * kShrink, centre + best * kShrink};
}

}  // namespace

Painter::Painter(Device& target, Vec2 size) : device(target), clips{Rect{{}, size}} {}

void Painter::DrawSprite(const Sprite& sprite, const Affine& placement, Paint paint) {
  DrawRect(&sprite, sprite.Bounds(), placement, paint);
}

void Painter::DrawRect(const Sprite* sprite, const Rect& area, const Affine& placement, Paint paint,
                       const Rect& part) {
  // Turned strips could show cracks between them, but a cut sprite has no other pixels.
  const bool cut = sprite && !sprite->cuts.empty();
  const bool inStrips = sprite && !sprite->strips.empty() &&
                        (cut || (placement.x.y == 0 && placement.y.x == 0)) && part.Size().x != 0 &&
                        part.Size().y != 0;
  const auto toArea = [&](Vec2 uv) {
    return glm::mix(area.min, area.max, (uv - part.min) / part.Size());
  };
  if (!inStrips) {
    const bool whole = sprite && glm::min(part.min, part.max) == Vec2(0) &&
                       glm::max(part.min, part.max) == Vec2(1);
    const Rect inside = whole ? sprite->interior : Rect{};
    const Vec2 from = toArea(inside.min), to = toArea(inside.max);
    const Rect interior{glm::min(from, to), glm::max(from, to)};
    const Rect* solid = inside.max.x > inside.min.x ? &interior : nullptr;
    if (!whole || sprite->outline.empty())
      return DrawQuad(sprite, area, placement, paint, part, solid);
    // A fan from the first corner, which draws over the same pixels as the box would.
    static std::vector<Vertex> corners;
    static std::vector<int> indices;
    corners.clear();
    indices.clear();
    for (const Vec2& uv : sprite->outline) corners.push_back({toArea(uv), uv});
    for (int i = 2; i < std::ssize(corners); ++i) indices.insert(indices.end(), {0, i - 1, i});
    return AddPiece(sprite, corners, indices, placement, paint, {.convex = true, .solid = solid});
  }
  // A mirrored part's corners swap along with the area's.
  const Rect shown{glm::min(part.min, part.max), glm::max(part.min, part.max)};
  const auto count = float(sprite->strips.size());
  for (size_t i = 0; i < sprite->strips.size(); ++i) {
    const float left = float(i) / count, right = float(i + 1) / count;
    const Vec2 ink = sprite->strips[i];
    const Rect piece{glm::max(shown.min, {left, ink[0]}), glm::min(shown.max, {right, ink[1]})};
    if (piece.max.x <= piece.min.x || piece.max.y <= piece.min.y) continue;
    const Vec2 fill = i < sprite->solid.size() ? sprite->solid[i] : Vec2();
    const Rect solid{glm::max(piece.min, {left, fill[0]}), glm::min(piece.max, {right, fill[1]})};
    const Vec2 solidFrom = toArea(solid.min), solidTo = toArea(solid.max);
    const Rect solidArea{glm::min(solidFrom, solidTo), glm::max(solidFrom, solidTo)};
    // Its corners in the same order as the piece's, which the quad pairs with them.
    const Vec2 from = toArea(piece.min), to = toArea(piece.max);
    DrawQuad(sprite, {from, to}, placement, paint, piece,
             solid.max.y > solid.min.y ? &solidArea : nullptr, cut ? &sprite->cuts[i] : nullptr);
  }
}

void Painter::DrawQuad(const Sprite* sprite, const Rect& area, const Affine& placement, Paint paint,
                       const Rect& part, const Rect* solid, const Rect* uv) {
  const Vertex corners[] = {{area.min, part.min},
                            {{area.max.x, area.min.y}, {part.max.x, part.min.y}},
                            {area.max, part.max},
                            {{area.min.x, area.max.y}, {part.min.x, part.max.y}}};
  constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
  AddPiece(sprite, corners, kIndices, placement, paint,
           {.quad = true, .convex = true, .solid = sprite ? solid : &area, .uv = uv});
}

void Painter::DrawGradient(const Rect& area, const Affine& placement, Color bottom, Color top,
                           Paint paint) {
  const Affine toScreen = view * placement;
  const Rect seen = Intersection(toScreen.Bounds(area), clips.back());
  const Affine toLocal = toScreen.Inverse();
  const bool upright = toScreen.x.y == 0 && toScreen.y.x == 0;
  for (float left = seen.min.x; left < seen.max.x;) {
    const float right =
        std::min(seen.max.x, (std::floor(left / kGradientColumn) + 1) * kGradientColumn);
    const float from = (toLocal * Vec2(left, 0)).x, to = (toLocal * Vec2(right, 0)).x;
    const Rect column =
        upright ? Rect{{std::min(from, to), area.min.y}, {std::max(from, to), area.max.y}} : area;
    const Vertex corners[] = {{column.min, {}, bottom},
                              {{column.max.x, column.min.y}, {}, bottom},
                              {column.max, {}, top},
                              {{column.min.x, column.max.y}, {}, top}};
    constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
    AddPiece(nullptr, corners, kIndices, placement, paint,
             {.quad = true, .convex = true, .solid = &column});
    if (!upright) return;
    left = right;
  }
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
  const Rect uv = shape.uv ? *shape.uv : sprite ? sprite->uv : Rect{};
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
  const bool opaque = paint.blend == Blend::Normal &&
                      std::ranges::all_of(made, [](const auto& v) { return v.color[3] == 255; });
  const Rect* solid = shape.solid;
  // A turned piece hides what its turned interior covers, which is more than any upright
  // rectangle within it.
  std::array<Vec2, 4> turnedSolid;
  const bool turned = opaque && solid && !upright;
  if (turned) {
    // A hair inside, for rounding.
    constexpr float kShrink = 0.999f;
    const Vec2 centre = solid->Center(), half = solid->Size() / 2.f * kShrink;
    int corner = 0;
    for (const Vec2& sign : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
      turnedSolid[corner++] = toScreen * (centre + sign * half);
    }
  }
  pieces.push_back({.texture = sprite ? sprite->texture : nullptr,
                    .clip = clips.back(),
                    .covered = covered,
                    .solid = !opaque || !solid || turned ? Rect{}
                             : upright                   ? toScreen.Bounds(*solid)
                                                         : Inscribed(toScreen, *solid),
                    .turnedSolid = turnedSolid,
                    .turned = turned,
                    .firstVertex = first,
                    .endVertex = int(screenVertices.size()),
                    .firstIndex = int(pieceIndices.size()),
                    .endIndex = int(pieceIndices.size() + indices.size()),
                    .convex = shape.convex,
                    .upright = upright,
                    .stretched = stretching});
  pieceIndices.insert(pieceIndices.end(), indices.begin(), indices.end());
}

void Painter::Cull() {
  const Vec2 size = clips.front().max;
  // Kept from frame to frame, so that its bits need no fresh pages.
  static Occlusion occlusion(0, 0);
  occlusion.Reset(int(size.x), int(size.y));
  cutVertices.clear();
  cutOutlines.clear();
  bool cut = false;
  for (Piece& piece : std::views::reverse(pieces)) {
    const Rect clip = Rounded(piece.clip);
    const Rect area = Intersection(piece.covered, clip);
    if (!piece.convex && occlusion.Hidden(area)) {
      piece.endIndex = piece.firstIndex;
      continue;
    }
    if (piece.convex) {
      // A cut across a turned side could move that side's pixels where they meet, so it is made a
      // pixel inside what is hidden. Upright sides stay where they are.
      const int margin = piece.upright ? 0 : kCutMargin;
      const Rect open = occlusion.Uncovered(area, margin);
      if (open.max.x <= open.min.x) {
        piece.endIndex = piece.firstIndex;
        continue;
      }
      // Cut to bands of rows where what lies in front leaves it showing in more than one place,
      // as a pile does, or around a corner; else to the rectangle, if that cuts anything.
      occlusion.UncoveredBands(area, margin, kBandSlack, bands);
      for (Rect& band : bands) band = Intersection(band, open);
      if (bands.size() > 1) {
        Cut(piece, bands);
        cut = true;
      } else if (!glm::all(glm::isinf(open.min)) || !glm::all(glm::isinf(open.max))) {
        Cut(piece, std::span(&open, 1));
        cut = true;
      }
    }
    if (piece.turned) {
      occlusion.Cover(piece.turnedSolid, clip);
    } else {
      occlusion.Cover(Intersection(piece.solid, clip));
    }
  }
  if (cut) Settle();
}

void Painter::Cut(Piece& piece, std::span<const Rect> areas) {
  const float height = clips.front().max.y;
  static std::vector<ScreenVertex> outline, kept;
  piece.firstCut = int(cutOutlines.size());
  Rect reach{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Rect& within : areas) {
    outline.assign(screenVertices.begin() + piece.firstVertex,
                   screenVertices.begin() + piece.endVertex);
    // Sutherland and Hodgman's way: each side of the rectangle in turn cuts the outline so far.
    // The screen's vertices have y down.
    const float bounds[4] = {within.min.x, -within.max.x, height - within.max.y,
                             within.min.y - height};
    for (int side = 0; side < 4 && !outline.empty(); ++side) {
      if (std::isinf(bounds[side])) continue;
      const int axis = side / 2;
      const float sign = side % 2 ? -1.f : 1.f;
      // How far inside the side a vertex lies.
      const auto inside = [&](const ScreenVertex& v) {
        return v.position[axis] * sign - bounds[side];
      };
      kept.clear();
      for (size_t i = 0; i < outline.size(); ++i) {
        const ScreenVertex& from = outline[i];
        const ScreenVertex& to = outline[(i + 1) % outline.size()];
        const float a = inside(from), b = inside(to);
        if (a >= 0) kept.push_back(from);
        if ((a >= 0) == (b >= 0)) continue;
        const float along = a / (a - b);
        ScreenVertex met = from;
        met.position = Lerp(from.position, to.position, along);
        met.position[axis] = bounds[side] * sign;
        met.uv = Lerp(from.uv, to.uv, along);
        for (int c = 0; c < 4; ++c) {
          met.color[c] = uint8_t(Lerp<float>(from.color[c], to.color[c], along) + 0.5f);
        }
        kept.push_back(met);
      }
      std::swap(outline, kept);
    }
    if (outline.size() < 3) continue;
    cutOutlines.push_back({int(cutVertices.size()), int(cutVertices.size() + outline.size())});
    cutVertices.insert(cutVertices.end(), outline.begin(), outline.end());
    const Rect part = Intersection(piece.covered, within);
    reach = {glm::min(reach.min, part.min), glm::max(reach.max, part.max)};
  }
  piece.endCut = int(cutOutlines.size());
  piece.covered = reach;
  if (piece.endCut == piece.firstCut) piece.endIndex = piece.firstIndex;
}

void Painter::Settle() {
  settledVertices.clear();
  settledIndices.clear();
  for (Piece& piece : pieces) {
    const int first = int(settledVertices.size()), firstIndex = int(settledIndices.size());
    if (piece.endIndex == piece.firstIndex) {
      // Left out.
    } else if (piece.endCut > piece.firstCut) {
      for (int o = piece.firstCut; o < piece.endCut; ++o) {
        const Outline& outline = cutOutlines[o];
        const int base = int(settledVertices.size()) - first;
        settledVertices.insert(settledVertices.end(), cutVertices.begin() + outline.first,
                               cutVertices.begin() + outline.end);
        // A fan from its first corner.
        for (int i = 2; i < outline.end - outline.first; ++i) {
          settledIndices.insert(settledIndices.end(), {base, base + i - 1, base + i});
        }
      }
    } else {
      settledVertices.insert(settledVertices.end(), screenVertices.begin() + piece.firstVertex,
                             screenVertices.begin() + piece.endVertex);
      settledIndices.insert(settledIndices.end(), pieceIndices.begin() + piece.firstIndex,
                            pieceIndices.begin() + piece.endIndex);
    }
    piece.firstVertex = first;
    piece.endVertex = int(settledVertices.size());
    piece.firstIndex = firstIndex;
    piece.endIndex = int(settledIndices.size());
  }
  std::swap(screenVertices, settledVertices);
  std::swap(pieceIndices, settledIndices);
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
