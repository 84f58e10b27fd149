// The device's textures: each decoded at the size that the frames show it, band by band within a
// frame's share of time, decoded again larger when it is shown larger and smaller when it has long
// been shown much smaller, and dropped to make room.
#include <SDL.h>

#include <array>
#include <chrono>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/device.h"

namespace brumax {
namespace {

// Beyond this, loading a texture first drops the largest of those that are not on show.
constexpr size_t kTextureBudget = 40 << 20;
using Clock = std::chrono::steady_clock;
// No further texture is begun once a frame has spent this long on loading.
constexpr Clock::duration kLoadingMsPerFrame = std::chrono::milliseconds(12);
// And a window's frame spends at most this on decoding one larger than it was.
constexpr Clock::duration kGrowingMsPerFrame = std::chrono::milliseconds(2);
// A texture is decoded, shrunk and uploaded a band of rows at a time, of about this many of the
// file's pixels (a row at least): a fraction of a millisecond, so that a frame's share of the work
// ends close to its budget.
constexpr int kPixelsPerBand = 16 << 10;
// Textures are decoded at a multiple of this share of their size, and again larger once they are
// shown more than a little larger than that.
constexpr float kScaleStep = 1.f / 8, kSmallestScale = 1.f / 4, kGrowthAllowed = 1.1f;
// And decoded again smaller once the window's frames have shown them for this long at a scale
// that needs at most this share of their bytes.
constexpr uint64_t kFramesBeforeShrinking = 300;
constexpr float kShrinkingLeaves = 0.5f;
// A triangle that shows less of its texture than this, in texture pixels, is a flat fill, such as a
// shade over the screen: it shows no detail that a smaller texture would lose.
constexpr float kFlatFill = 2;

// Screen pixels per texture pixel of a triangle whose texture coordinates are in texture pixels.
float Magnification(const std::array<Vec2, 3>& at, const std::array<Vec2, 3>& uv) {
  const glm::mat2 screen(at[1] - at[0], at[2] - at[0]), texture(uv[1] - uv[0], uv[2] - uv[0]);
  if (std::abs(glm::determinant(texture)) / 2 < kFlatFill) return 0;
  // The larger singular value of the mapping from the texture to the screen.
  const glm::mat2 jacobian = screen * glm::inverse(texture);
  const Vec2 across = jacobian[0], up = jacobian[1];
  const float e = glm::dot(across, across), g = glm::dot(up, up), f = glm::dot(across, up);
  const float spread = std::sqrt((e - g) * (e - g) / 4 + f * f);
  return std::sqrt((e + g) / 2 + spread);
}

// The scale that a texture shown `need` screen pixels per pixel of its file is decoded at.
float ScaleFor(float need) {
  return std::clamp(std::ceil(need / kScaleStep) * kScaleStep, kSmallestScale, 1.f);
}

}  // namespace

// The texture pixels of a piece's first triangle, in a texture of `size`.
float Device::Need(const Painter& painter, const Painter::Piece& piece, Vec2 size) {
  std::array<Vec2, 3> at, uv;
  for (int corner = 0; corner < 3; ++corner) {
    const Painter::ScreenVertex& vertex =
        painter.screenVertices[piece.firstVertex + painter.pieceIndices[piece.firstIndex + corner]];
    at[corner] = vertex.position;
    uv[corner] = vertex.uv * size;
  }
  return Magnification(at, uv);
}

void Device::MeasureNeeds(const Painter& painter) {
  needs.clear();
  const Texture* last = nullptr;
  const Resident* resident = nullptr;
  for (const Painter::Piece& piece : painter.pieces) {
    if (!piece.texture || piece.stretched || piece.endIndex - piece.firstIndex < 3) continue;
    if (piece.texture != last) {
      last = piece.texture;
      const auto found = residents.find(last);
      resident = found == residents.end() || found->second.settled ? nullptr : &found->second;
    }
    if (!resident) continue;
    float& need = needs[piece.texture];
    need = std::max(need, Need(painter, piece, resident->fileSize));
  }
  if (!inHurry) return;
  for (const auto& [texture, need] : needs) {
    Resident& resident = residents.at(texture);
    resident.shownUpTo = std::max(resident.shownUpTo, need);
  }
}

std::unique_ptr<Device::Decoding> Device::Begin(const Texture& texture, const Painter& painter,
                                                float least) {
  auto decoding = std::make_unique<Decoding>(texture);
  const int width = decoding->image.Width(), height = decoding->image.Height();
  float need = premultiplied ? least : 1;
  for (const Painter::Piece& piece : painter.pieces) {
    if (piece.texture != &texture || piece.stretched || piece.endIndex - piece.firstIndex < 3) {
      continue;
    }
    need = std::max(need, Need(painter, piece, {width, height}));
  }
  const float scale = ScaleFor(need);
  const int shrunkWidth = std::max(1, int(std::lround(float(width) * scale)));
  const int shrunkHeight = std::max(1, int(std::lround(float(height) * scale)));
  const size_t bytes = size_t(shrunkWidth) * shrunkHeight * 4;
  MakeRoom(bytes);
  decoding->resident = {Create(shrunkWidth, shrunkHeight, SDL_TEXTUREACCESS_STATIC),
                        bytes,
                        frame,
                        scale,
                        {width, height}};
  decoding->resident.since = frame;
  decoding->shrinker.emplace(width, height, shrunkWidth, shrunkHeight);
  decoding->shrunkWidth = shrunkWidth;
  return decoding;
}

bool Device::Continue(Decoding& decoding, Clock::time_point deadline) {
  const int height = decoding.image.Height(), width = decoding.shrunkWidth;
  const int rowsPerBand = std::max(1, kPixelsPerBand / decoding.image.Width());
  for (bool first = true; decoding.read < height; first = false) {
    // A band is begun only if it should end in time, as the last did; but each call makes some
    // headway.
    const Clock::time_point start = Clock::now();
    if (start > deadline || (!first && start + decoding.band > deadline)) return false;
    const std::span<uint8_t> rows = decoding.image.ReadRows(rowsPerBand);
    decoding.read += int(rows.size() / (size_t(decoding.image.Width()) * 4));
    if (premultiplied) Premultiply(rows);
    const std::span<const uint8_t> shrunk =
        decoding.resident.scale < 1 ? decoding.shrinker->Add(rows) : rows;
    const int done = int(shrunk.size() / (size_t(width) * 4));
    if (done > 0) {
      const SDL_Rect band{0, decoding.written, width, done};
      SDL_UpdateTexture(decoding.resident.texture.get(), &band, shrunk.data(), width * 4);
      decoding.written += done;
    }
    decoding.band = Clock::now() - start;
  }
  return true;
}

Device::Resident Device::Load(const Texture& texture, const Painter& painter) {
  try {
    const std::unique_ptr<Decoding> decoding = Begin(texture, painter);
    Continue(*decoding, Clock::time_point::max());
    return std::move(decoding->resident);
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    Resident missing{{nullptr, SDL_DestroyTexture}, 0, frame};
    missing.settled = true;
    return missing;
  }
}

std::optional<float> Device::Redecoding(const Resident& resident, float need) const {
  if (resident.settled) return std::nullopt;
  if (resident.scale < 1 && need > resident.scale * kGrowthAllowed) return 0;
  // Only a window's frames shrink it, and only while it is on show; SDL's own software renderer
  // shows every texture whole.
  if (!inHurry || !premultiplied || resident.lastDrawn != frame || resident.shownUpTo < 0 ||
      frame - resident.since < kFramesBeforeShrinking) {
    return std::nullopt;
  }
  const float smaller = ScaleFor(resident.shownUpTo);
  if (smaller * smaller > resident.scale * resident.scale * kShrinkingLeaves) return std::nullopt;
  return smaller;
}

bool Device::Redecode(const Painter& painter) {
  // Beginning one is part of the frame's share.
  const Clock::time_point deadline =
      inHurry ? Clock::now() + kGrowingMsPerFrame : Clock::time_point::max();
  if (redecoding && !residents.contains(redecoding->texture)) redecoding.reset();
  for (auto entry = residents.begin(); !redecoding && entry != residents.end(); ++entry) {
    const auto need = needs.find(entry->first);
    Resident& resident = entry->second;
    const std::optional<float> least = Redecoding(resident, need == needs.end() ? 0 : need->second);
    if (inHurry && frame - resident.since >= kFramesBeforeShrinking) {
      resident.since = frame;
      resident.shownUpTo = -1;
    }
    if (!least) continue;
    try {
      redecoding = Begin(*entry->first, painter, *least);
    } catch (const std::exception& failure) {
      // The one there is stays, and the failure is reported once.
      Log::Error("{}", failure.what());
      resident.settled = true;
    }
  }
  if (!redecoding) return false;
  try {
    if (!Continue(*redecoding, deadline)) return false;
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    residents.at(redecoding->texture).settled = true;
    redecoding.reset();
    return false;
  }
  Resident& resident = residents.at(redecoding->texture);
  redecoding->resident.lastDrawn = resident.lastDrawn;
  resident = std::move(redecoding->resident);
  redecoding.reset();
  // What is kept was drawn with the one before.
  steady.Forget();
  return true;
}

bool Device::LoadMissing(const Painter& painter) {
  const Clock::time_point deadline = Clock::now() + kLoadingMsPerFrame;
  for (const Painter::Batch& batch : painter.batches) {
    const Texture* texture = batch.texture;
    if (!texture || texture == &glyphs.texture || residents.contains(texture)) continue;
    if (inHurry && Clock::now() > deadline) return false;
    residents.emplace(texture, Load(*texture, painter));
    // What is kept may have been drawn with this texture at another size.
    steady.Forget();
  }
  return true;
}

SDL_Texture* Device::Use(const Texture& texture) {
  return &texture == &glyphs.texture ? glyphTexture.get() : residents.at(&texture).texture.get();
}

void Device::MakeRoom(size_t bytes) {
  // What is on show stays, whatever the budget says.
  const auto spare = [this](const auto& entry) {
    return entry.second.lastDrawn == frame ? 0 : entry.second.bytes;
  };
  while (!residents.empty() && TextureBytes() + bytes > kTextureBudget) {
    const auto largest = std::ranges::max_element(residents, {}, spare);
    if (spare(*largest) == 0) return;
    residents.erase(largest);
  }
}

size_t Device::TextureBytes() const {
  size_t bytes = 0;
  for (const auto& [texture, resident] : residents) bytes += resident.bytes;
  return bytes;
}

}  // namespace brumax
