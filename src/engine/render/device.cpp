#include "engine/render/device.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace brumax {
namespace {

constexpr int kSmallestWidth = 640, kSmallestHeight = 360;
constexpr uint64_t kFramesUntilUnused = 60 * 60;
// The kept texture stays this long once the frames no longer draw from it.
constexpr uint64_t kFramesKeptUnused = 120;
// A scene's first frames take and give back much of the heap, whose holes stay resident until they
// are handed back to the system: 2 to 4 MB in the menu after a battle and a story stage. So this
// many frames into a scene, they are.
constexpr uint64_t kFramesUntilTrim = 120;
// The loading screen goes on covering a new scene for its first second, and its art would stay for
// as long as the scene did not draw it: the logo, decoded large in the intro, through the battle
// and into the menu after it. Just before the trim, what these many frames have not drawn goes.
constexpr uint64_t kFramesStillDrawn = 30;
// The frames that let go of destroyed textures, from the one in which they are destroyed.
constexpr int kFramesLettingGo = 3;
constexpr uint64_t kFirstPrint = 14695981039346656037u;

template <typename T>
T* Made(T* made, const char* what) {
  if (!made) throw std::runtime_error(fmt::format("Could not {}: {}", what, SDL_GetError()));
  return made;
}

SDL_BlendMode BlendMode(bool premultiplied) {
  if (!premultiplied) return SDL_BLENDMODE_BLEND;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Adds the bytes to a fingerprint.
uint64_t Hash(uint64_t print, const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < size; ++i) print = (print ^ bytes[i]) * 1099511628211u;
  return print;
}

// Textures destroyed so far, by any device.
uint64_t destroyedTextures = 0;

void DestroyTexture(SDL_Texture* texture) {
  SDL_DestroyTexture(texture);
  ++destroyedTextures;
}

uint8_t Byte(float value) { return uint8_t(Clamp01(value) * 255 + 0.5f); }

// A painter's clip (y up) in whole pixels from the top left.
Rect ScreenClip(const Rect& clip, float height) {
  const Vec2 min = glm::round(clip.min), max = glm::round(clip.max);
  return {{min.x, height - max.y}, {max.x, height - min.y}};
}

}  // namespace

Device::Video::Video(bool offscreen) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // With no display SDL falls back on a driver that shows nothing, where the game would run unseen.
  const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
  const bool unseen =
      !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (started && !unseen) {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // nothing uses it, and it takes megabytes
    // With shaders, SDL's OpenGL renderer builds all of its programs as it starts, most of them
    // for pixel formats that the game never uses: 5 MB of a bare window in Mesa's software
    // renderer. Its fixed-function path draws the same pixels.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    return;
  }
  const std::string reason = started ? "neither X11 nor Wayland answers" : SDL_GetError();
  if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw std::runtime_error("There is no display to open a window on: " + reason);
}

Device::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Device::Device(const std::string& title, int width, int height, bool offscreen)
    : video(offscreen),
      window(Made(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, SDL_WINDOW_RESIZABLE),
                  "open a window"),
             SDL_DestroyWindow),
      renderer(Made(SDL_CreateRenderer(window.get(), -1, offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC),
                    "start drawing"),
               SDL_DestroyRenderer),
      premultiplied(SDL_SetRenderDrawBlendMode(renderer.get(), BlendMode(true)) == 0),
      unseen(std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen"),
      glyphTexture(Create(GlyphAtlas::kSize, glyphs.Height(), SDL_TEXTUREACCESS_STATIC)),
      blank(Create(1, 1, SDL_TEXTUREACCESS_STATIC)),
      scratch(Create(1, 1, SDL_TEXTUREACCESS_TARGET)) {
  const uint32_t clear = 0;
  SDL_UpdateTexture(blank.get(), nullptr, &clear, sizeof clear);
  SDL_SetRenderDrawBlendMode(renderer.get(), BlendMode(premultiplied));
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer.get(), &info) == 0 &&
      std::string_view(info.name).starts_with("opengl")) {
    startDrawing = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    attachToFramebuffer = reinterpret_cast<void (*)(unsigned, unsigned, unsigned, unsigned, int)>(
        SDL_GL_GetProcAddress("glFramebufferTexture2D"));
  }
  // Otherwise the allocator learns to keep blocks as large as textures, and a dropped one's memory
  // never goes back to the system.
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
  if (!offscreen) SDL_SetWindowMinimumSize(window.get(), kSmallestWidth, kSmallestHeight);
}

Device::~Device() = default;

void Device::Resize(int width, int height) { SDL_SetWindowSize(window.get(), width, height); }

void Device::SetIcon(const std::string& assetName) {
  // SDL keeps a copy of the icon, and no desktop shows one larger than this.
  constexpr int kIconSide = 128;
  PngReader image(assetName);
  const int width = image.Width(), height = image.Height();
  const float scale = std::min(1.f, float(kIconSide) / float(std::max(width, height)));
  const int iconWidth = std::max(1, int(std::lround(float(width) * scale)));
  const int iconHeight = std::max(1, int(std::lround(float(height) * scale)));
  Shrinker shrinker(width, height, iconWidth, iconHeight);
  std::vector<uint8_t> pixels;
  for (int row = 0; row < height; ++row) {
    const std::span<uint8_t> rows = image.ReadRows(1);
    Premultiply(rows);
    const std::span<const uint8_t> shrunk = shrinker.Add(rows);
    pixels.insert(pixels.end(), shrunk.begin(), shrunk.end());
  }
  // An icon's colours are not multiplied by its alpha.
  Unpremultiply(pixels);
  const Owned<SDL_Surface> icon(
      Made(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), iconWidth, iconHeight, 32,
                                              iconWidth * 4, SDL_PIXELFORMAT_RGBA32),
           "make the icon"),
      SDL_FreeSurface);
  SDL_SetWindowIcon(window.get(), icon.get());
}

Vec2 Device::WindowSize() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window.get(), &width, &height);
  return {width, height};
}

void Device::Draw(Vec2 size, Color background, const std::function<void(Painter&)>& draw) {
  ++frame;
  // A scene's text grows the atlas only as far as it needs.
  if (sceneChanged && glyphs.Height() > GlyphAtlas::kFirstHeight) {
    glyphs.StartSmall();
    RemakeGlyphTexture();
  }
  glyphs.NewFrame(inHurry);
  drawCalls = 0;
  incomplete = unchanged = mustDraw = false;
  submits = 0;
  clearColor = background;
  Painter painter(*this, size);
  Guarded("Drawing", [&] { draw(painter); });
  painter.Flush();
}

void Device::DrawToWindow(Color background, const std::function<void(Painter&)>& draw) {
  inHurry = true;
  Draw(WindowSize(), background, draw);
  inHurry = false;
}

Picture Device::DrawToPicture(int width, int height, Color background,
                              const std::function<void(Painter&)>& draw) {
  ShowHandedOver();
  auto target = Create(width, height, SDL_TEXTUREACCESS_TARGET);
  SDL_SetRenderTarget(renderer.get(), target.get());
  Draw({width, height}, background, draw);
  Picture picture{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
  SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                       width * 4);
  SDL_SetRenderTarget(renderer.get(), nullptr);
  DropTarget(target);
  return picture;
}

Picture Device::Shown() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer.get(), &width, &height);
  Picture picture{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
  SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                       width * 4);
  return picture;
}

void Device::Present() {
  if (incomplete || unchanged) return;
  SDL_RenderFlush(renderer.get());
  if (startDrawing) startDrawing();
  handedOver = true;
}

void Device::ShowHandedOver() {
  if (!std::exchange(handedOver, false)) return;
  SDL_RenderPresent(renderer.get());
  ++framesShown;
  // There presenting finishes nothing, and the software renderer may then never draw a frame that
  // the next one clears: it would cost less than a window's.
  if (unseen) WaitUntilDrawn();
}

void Device::WaitUntilDrawn() {
  const SDL_Rect corner{0, 0, 1, 1};
  uint32_t pixel = 0;
  SDL_RenderReadPixels(renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void Device::Submit(const Painter& painter) {
  // All that is on show is marked before any loading has to make room.
  for (const Painter::Batch& batch : painter.batches) {
    const auto resident = residents.find(batch.texture);
    if (resident != residents.end()) resident->second.lastDrawn = frame;
  }
  const bool newScene = std::exchange(sceneChanged, false);
  if (newScene) trimAt = frame + kFramesUntilTrim;
  // Textures go a few frames before the trim, for the renderer to let go of them first.
  if (trimAt && frame + uint64_t(kFramesLettingGo) + 1 == trimAt) {
    std::erase_if(residents, [&](const auto& entry) {
      return frame - entry.second.lastDrawn > kFramesStillDrawn;
    });
  }
  if (frame == trimAt) {
    malloc_trim(0);
    trimAt = 0;
  }
  // What the kept texture was drawn with stays held while it lives: the menu's, kept into the
  // battle after it, held 10 MB more there.
  if (newScene) DropTarget(kept);
  if (newScene) {
    // What the new scene asks for behind the loading screen stays too.
    std::unordered_set<const Texture*> asked;
    for (const Painter::Piece& piece : painter.pieces) asked.insert(piece.texture);
    std::erase_if(residents, [&](const auto& entry) { return !asked.contains(entry.first); });
  } else {
    std::erase_if(residents, [&](const auto& entry) {
      return frame - entry.second.lastDrawn > kFramesUntilUnused;
    });
  }
  // The window keeps showing a frame that is drawn again just as it was.
  const bool first = submits++ == 0;
  const bool watched = first && inHurry && !mustDraw && !countingOverdraw;
  if (watched) {
    const uint64_t print = Fingerprint(painter, 0, painter.batches.size(), kFirstPrint);
    unchanged = print == lastPrint;
    lastPrint = print;
  }
  // All of this frame's own work but drawing it is done.
  ShowHandedOver();
  WriteGlyphs();
  if (destroyedTextures != releasedTextures) framesToLetGo = kFramesLettingGo;
  if (framesToLetGo > 0) {
    --framesToLetGo;
    LetGoOfDestroyed();
  }
  if (unchanged) {
    // A frame just like the last needs what that one needed: one that is to be decoded again is
    // decoded all the same, and then shown.
    if (Redecode(painter)) lastPrint = 0;
    return;
  }
  MeasureNeeds(painter);
  // One that is shown larger than it was decoded, or long much smaller, is decoded afresh, over a
  // few frames of a window while the old one stays on show.
  Redecode(painter);
  incomplete |= !LoadMissing(painter);
  if (incomplete) {
    lastPrint = 0;
    return;
  }
  // A window's frame that does not consult the kept texture leaves it behind.
  const bool consulted = watched && premultiplied;
  const bool steadyKept = consulted && KeepSteady(painter);
  if (inHurry && !consulted) steady.Forget();
  if (first) {
    SDL_SetRenderDrawColor(renderer.get(), Byte(clearColor.r), Byte(clearColor.g),
                           Byte(clearColor.b), Byte(clearColor.a));
    SDL_RenderClear(renderer.get());
  }
  if (countingOverdraw) overdraw = Count(painter);
  DrawBatches(painter, 0, steadyKept ? painter.steadyBatch : painter.batches.size());
  if (steadyKept) DrawKept();
}

void Device::DrawBatches(const Painter& painter, size_t from, size_t to, const Rect* within) {
  const float height = painter.clips.front().max.y;
  const auto& vertices = painter.screenVertices;
  constexpr int kStride = sizeof(Painter::ScreenVertex);
  for (size_t i = from; i < to; ++i) {
    const Painter::Batch& batch = painter.batches[i];
    SDL_Texture* texture = batch.texture ? Use(*batch.texture) : nullptr;
    if (batch.texture && !texture) continue;
    Rect area = ScreenClip(batch.clip, height);
    if (within) {
      const Rect reach = ScreenClip(batch.covered, height);
      area = {glm::max(glm::max(area.min, within->min), reach.min),
              glm::min(glm::min(area.max, within->max), reach.max)};
    }
    if (area.max.x <= area.min.x || area.max.y <= area.min.y) continue;
    const SDL_Rect clip{int(area.min.x), int(area.min.y), int(area.max.x - area.min.x),
                        int(area.max.y - area.min.y)};
    SDL_RenderSetClipRect(renderer.get(), &clip);
    // Plain colour that hides what lies beneath it needs no blending.
    if (!texture) {
      const bool opaque = std::ranges::all_of(batch.indices, [&](int index) {
        return vertices[batch.firstVertex + index].color[3] == 255;
      });
      SDL_SetRenderDrawBlendMode(renderer.get(),
                                 opaque ? SDL_BLENDMODE_NONE : BlendMode(premultiplied));
    }
    // SDL checks every vertex that it is given, so give it only the batch's own stretch of them.
    const Painter::ScreenVertex& first = vertices[batch.firstVertex];
    SDL_RenderGeometryRaw(renderer.get(), texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(first.color), kStride, &first.uv.x,
                          kStride, batch.endVertex - batch.firstVertex, batch.indices.data(),
                          int(batch.indices.size()), sizeof(int));
    ++drawCalls;
  }
  SDL_RenderSetClipRect(renderer.get(), nullptr);
}

bool Device::KeepSteady(const Painter& painter) {
  const Vec2 size = painter.clips.front().max;
  steadyPieces.clear();
  for (size_t p = painter.steadyBatch < painter.batches.size() ? size_t(painter.steadyPiece)
                                                               : painter.pieces.size();
       p < painter.pieces.size(); ++p) {
    const Painter::Piece& piece = painter.pieces[p];
    const auto texture = reinterpret_cast<uintptr_t>(piece.texture);
    uint64_t print = Hash(kFirstPrint, &texture, sizeof texture);
    print = Hash(print, &piece.clip, sizeof piece.clip);
    print = Hash(print, &painter.screenVertices[piece.firstVertex],
                 size_t(piece.endVertex - piece.firstVertex) * sizeof(Painter::ScreenVertex));
    print = Hash(print, &painter.pieceIndices[piece.firstIndex],
                 size_t(piece.endIndex - piece.firstIndex) * sizeof(int));
    Rect area;
    if (piece.endIndex > piece.firstIndex) {
      const Rect clip = ScreenClip(piece.clip, size.y);
      area = {glm::max(clip.min, Vec2(piece.covered.min.x, size.y - piece.covered.max.y)),
              glm::min(clip.max, Vec2(piece.covered.max.x, size.y - piece.covered.min.y))};
    }
    steadyPieces.push_back({print, area});
  }
  const SteadyLayer::Plan plan = steady.Next(steadyPieces, size);
  if (!plan.kept) {
    // Within a scene it waits a while for the next turn: one made afresh each time a menu moves
    // and settles would often be there beside the one before, which the renderer still held.
    if (frame - keptLastUsed > kFramesKeptUnused) DropTarget(kept);
    return false;
  }
  keptLastUsed = frame;
  if (!kept || keptSize != size) {
    if (!plan.whole) {
      steady.Forget();
      return false;
    }
    DropTarget(kept);
    kept = Create(int(size.x), int(size.y), SDL_TEXTUREACCESS_TARGET);
    // Its pixels meet the screen's one to one.
    SDL_SetTextureScaleMode(kept.get(), SDL_ScaleModeNearest);
    keptSize = size;
  }
  SDL_SetRenderTarget(renderer.get(), kept.get());
  const std::vector<Rect> whole{{{}, size}};
  for (const Rect& area : plan.whole ? whole : plan.redraw) {
    const SDL_Rect rect{int(area.min.x), int(area.min.y), int(area.max.x - area.min.x),
                        int(area.max.y - area.min.y)};
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 0);
    SDL_RenderFillRect(renderer.get(), &rect);
    SDL_SetRenderDrawBlendMode(renderer.get(), BlendMode(premultiplied));
    DrawBatches(painter, painter.steadyBatch, painter.batches.size(), &area);
  }
  SDL_SetRenderTarget(renderer.get(), nullptr);
  keptVertices.clear();
  keptIndices.clear();
  for (const Rect& area : plan.shown) {
    const int base = int(keptVertices.size());
    for (const Vec2& corner :
         {area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)}) {
      keptVertices.push_back(
          {{corner.x, corner.y}, {255, 255, 255, 255}, {corner.x / size.x, corner.y / size.y}});
    }
    for (const int i : {0, 1, 2, 0, 2, 3}) keptIndices.push_back(base + i);
  }
  return true;
}

void Device::LetGoOfDestroyed() {
  // Once anything has been drawn into a texture, Mesa's software renderer may hold on to destroyed
  // textures until something is drawn into one again: the menu's stayed through the battle after
  // it, 20 MB. So something is drawn into a pixel of its own, with only a transparent pixel bound,
  // itself drawn where it changes nothing; in the frame of their end and in the next ones, since
  // once frames overlap one such drawing was not always enough.
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderCopy(renderer.get(), blank.get(), nullptr, &corner);
  SDL_Texture* const target = SDL_GetRenderTarget(renderer.get());
  SDL_SetRenderTarget(renderer.get(), scratch.get());
  SDL_RenderClear(renderer.get());
  SDL_SetRenderTarget(renderer.get(), target);
  releasedTextures = destroyedTextures;
}

void Device::DropTarget(Owned<SDL_Texture>& target) {
  // SDL draws into a texture through a framebuffer that it keeps for each size, which holds on to
  // the last texture drawn into until another of that size is: a menu's kept texture stayed in
  // memory through the battle after it, and the next one was made beside it.
  SDL_Texture* const current = SDL_GetRenderTarget(renderer.get());
  if (target && attachToFramebuffer && SDL_SetRenderTarget(renderer.get(), target.get()) == 0) {
    constexpr unsigned kFramebuffer = 0x8D40, kFirstColor = 0x8CE0, kTexture2d = 0x0DE1;
    attachToFramebuffer(kFramebuffer, kFirstColor, kTexture2d, 0, 0);
    SDL_SetRenderTarget(renderer.get(), current);
  }
  target.reset();
}

void Device::DrawKept() {
  SDL_RenderGeometry(renderer.get(), kept.get(), keptVertices.data(), int(keptVertices.size()),
                     keptIndices.data(), int(keptIndices.size()));
  ++drawCalls;
}

uint64_t Device::Fingerprint(const Painter& painter, size_t from, size_t to, uint64_t print) const {
  const Vec2 size = painter.clips.front().max;
  print = Hash(print, &size, sizeof size);
  print = Hash(print, &clearColor, sizeof clearColor);
  for (size_t i = from; i < to; ++i) {
    const Painter::Batch& batch = painter.batches[i];
    const auto texture = reinterpret_cast<uintptr_t>(batch.texture);
    print = Hash(print, &texture, sizeof texture);
    print = Hash(print, &batch.clip, sizeof batch.clip);
    print = Hash(print, batch.indices.data(), batch.indices.size() * sizeof(int));
    print = Hash(print, &painter.screenVertices[batch.firstVertex],
                 size_t(batch.endVertex - batch.firstVertex) * sizeof(Painter::ScreenVertex));
  }
  return print;
}

Overdraw Device::Count(const Painter& painter) const {
  const Vec2 size = painter.clips.front().max;
  OverdrawCounter counter(int(size.x), int(size.y));
  const auto& vertices = painter.screenVertices;
  for (const Painter::Batch& batch : painter.batches) {
    const Rect clip = ScreenClip(batch.clip, size.y);
    const auto at = [&](size_t i) {
      return vertices[batch.firstVertex + batch.indices[i]].position;
    };
    for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
      counter.AddTriangle(at(i), at(i + 1), at(i + 2), clip);
    }
  }
  return counter.Result();
}

void Device::WriteGlyph(int x, int y, int width, int height, const std::vector<uint8_t>& coverage) {
  glyphsToWrite.push_back({x, y, width, height, glyphPixels.size()});
  for (const uint8_t alpha : coverage) {
    const uint8_t white = premultiplied ? alpha : 255;
    const SDL_Color pixel{white, white, white, alpha};
    glyphPixels.push_back(std::bit_cast<uint32_t>(pixel));
  }
}

void Device::RemakeGlyphTexture() {
  // Glyphs not yet written belong to the texture being dropped.
  glyphsToWrite.clear();
  glyphPixels.clear();
  glyphTexture.reset();
  glyphTexture = Create(GlyphAtlas::kSize, glyphs.Height(), SDL_TEXTUREACCESS_STATIC);
}

void Device::WriteGlyphs() {
  for (const Glyph& glyph : glyphsToWrite) {
    const SDL_Rect place{glyph.x, glyph.y, glyph.width, glyph.height};
    SDL_UpdateTexture(glyphTexture.get(), &place, &glyphPixels[glyph.firstPixel], glyph.width * 4);
  }
  glyphsToWrite.clear();
  glyphPixels.clear();
}

Device::Owned<SDL_Texture> Device::Create(int width, int height, int access) {
  // Making a texture turns texturing off in OpenGL behind the back of SDL's fixed-function path,
  // whose next textured pieces would be drawn plain white: so what was asked for before is drawn
  // first, and then SDL is brought to know that texturing is off.
  SDL_RenderFlush(renderer.get());
  SDL_Texture* texture =
      Made(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, access, width, height),
           "make a texture");
  SDL_SetTextureBlendMode(texture, BlendMode(premultiplied));
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_GL_BindTexture(texture, nullptr, nullptr);
  SDL_GL_UnbindTexture(texture);
  return {texture, DestroyTexture};
}

}  // namespace brumax

#ifdef __SANITIZE_ADDRESS__
// SDL unloads the graphics driver when video stops, and the leak checker would then report all that
// the driver's globals pointed to. So in this build libraries stay loaded.
extern "C" int dlclose(void*) { return 0; }
#endif
