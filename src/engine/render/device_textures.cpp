// The device's textures: each decoded at the size that the frames show it, band by band within a
// frame's share of time, decoded again larger when it is shown larger, and dropped to make room.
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
      resident = found == residents.end() || found->second.scale >= 1 ? nullptr : &found->second;
    }
    if (!resident) continue;
    float& need = needs[piece.texture];
    need = std::max(need, Need(painter, piece, resident->fileSize));
  }
}

std::unique_ptr<Device::Decoding> Device::Begin(const Texture& texture, const Painter& painter) {
  auto decoding = std::make_unique<Decoding>(texture);
  const int width = decoding->image.Width(), height = decoding->image.Height();
  float need = premultiplied ? 0 : 1;
  for (const Painter::Piece& piece : painter.pieces) {
    if (piece.texture != &texture || piece.stretched || piece.endIndex - piece.firstIndex < 3) {
      continue;
    }
    need = std::max(need, Need(painter, piece, {width, height}));
  }
  const float scale = std::clamp(std::ceil(need / kScaleStep) * kScaleStep, kSmallestScale, 1.f);
  const int shrunkWidth = std::max(1, int(std::lround(float(width) * scale)));
  const int shrunkHeight = std::max(1, int(std::lround(float(height) * scale)));
  const size_t bytes = size_t(shrunkWidth) * shrunkHeight * 4;
  MakeRoom(bytes);
  decoding->resident = {Create(shrunkWidth, shrunkHeight, SDL_TEXTUREACCESS_STATIC),
                        bytes,
                        frame,
                        scale,
                        {width, height}};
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
    const int count = std::min(rowsPerBand, height - decoding.read);
    const std::span<uint8_t> rows = decoding.image.ReadRows(count);
    decoding.read += count;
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
    return {{nullptr, SDL_DestroyTexture}, 0, frame};
  }
}

bool Device::Regrow(const Painter& painter) {
  // Beginning one is part of the frame's share.
  const Clock::time_point deadline =
      inHurry ? Clock::now() + kGrowingMsPerFrame : Clock::time_point::max();
  if (growing && !residents.contains(growing->texture)) growing.reset();
  for (auto entry = residents.begin(); !growing && entry != residents.end(); ++entry) {
    const auto need = needs.find(entry->first);
    if (need == needs.end() || need->second <= entry->second.scale * kGrowthAllowed ||
        entry->second.scale >= 1) {
      continue;
    }
    try {
      growing = Begin(*entry->first, painter);
    } catch (const std::exception& failure) {
      // The smaller one stays, and the failure is reported once.
      Log::Error("{}", failure.what());
      entry->second.scale = 1;
    }
  }
  if (!growing) return false;
  try {
    if (!Continue(*growing, deadline)) return false;
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    residents.at(growing->texture).scale = 1;
    growing.reset();
    return false;
  }
  Resident& resident = residents.at(growing->texture);
  growing->resident.lastDrawn = resident.lastDrawn;
  resident = std::move(growing->resident);
  growing.reset();
  // What is kept was drawn with the smaller one.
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
