// The window, its SDL renderer and the textures that it holds. For this folder's sources only.
//
// Colours are premultiplied by their alpha: filtering then leaves no dark fringes, and additive
// drawing is just an alpha of zero, so it shares draw calls with normal drawing.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/display.h"
#include "engine/render/overdraw.h"
#include "engine/render/png_reader.h"
#include "engine/render/shrinker.h"
#include "engine/render/steady_layer.h"
#include "engine/render/text/glyph_atlas.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace brumax {

class Device {
 public:
  Device(const std::string& title, int width, int height, bool offscreen);
  ~Device();

  GlyphAtlas glyphs;

  void Resize(int width, int height);
  // The baked picture, shrunk to the size that a desktop shows.
  void SetIcon(const std::string& assetName);
  Vec2 WindowSize() const;

  // Both clear to `background` and paint with `draw`: into the window, or into a picture.
  void DrawToWindow(Color background, const std::function<void(Painter&)>& draw);
  Picture DrawToPicture(int width, int height, Color background,
                        const std::function<void(Painter&)>& draw);
  // Hands the frame over to be drawn, and shows it once the next frame's own work is done and that
  // frame is about to be drawn: on a machine that draws with its processor, the game's next frame
  // is worked out while this one is being drawn. Keeps the last picture up while this one still
  // lacks textures.
  void Present();
  // Shows at once a frame handed over and not shown yet.
  void ShowHandedOver();
  // What the window shows, once it is drawn.
  Picture Shown();
  void WaitUntilDrawn();

  // Draws the painter's batches.
  void Submit(const Painter& painter);
  // Writes white pixels of the given alphas into the glyph atlas's texture, before the painter's
  // batches are drawn.
  void WriteGlyph(int x, int y, int width, int height, const std::vector<uint8_t>& coverage);
  // False only on SDL's software renderer, which can't blend that way.
  bool IsPremultiplied() const { return premultiplied; }

  void DropTextures() { sceneChanged = true; }
  // This frame is drawn even if it is the same as the last: the glyphs that it has shown so far
  // are about to be overwritten.
  void MustDraw() { mustDraw = true; }
  // The next frame is drawn even if it is the same as the last, which the window has lost.
  void Redraw() { lastPrint = 0; }
  int DrawCalls() const { return drawCalls; }
  int FramesShown() const { return framesShown; }
  // Counting costs more than drawing does.
  void CountOverdraw(bool on) { countingOverdraw = on; }
  Overdraw LastOverdraw() const { return overdraw; }
  size_t TextureBytes() const;
  size_t GlyphBytes() const { return size_t(GlyphAtlas::kSize) * glyphs.Height() * 4; }
  // The glyph atlas has grown, or started small again: its texture is made afresh at its height.
  void RemakeGlyphTexture();

 private:
  template <typename T>
  using Owned = std::unique_ptr<T, void (*)(T*)>;

  struct Video {
    explicit Video(bool offscreen);
    ~Video();
  };
  struct Resident {
    // Null if the file could not be loaded, which is reported once.
    Owned<SDL_Texture> texture;
    size_t bytes;
    uint64_t lastDrawn;
    // Of the file's size, on each side.
    float scale = 1;
    Vec2 fileSize;
    // The most that the window's frames have shown of it since frame `since`, as `scale` is;
    // below zero if none of them has measured it.
    float shownUpTo = -1;
    uint64_t since = 0;
    // Decoding it again failed once: it stays as it is.
    bool settled = false;
  };

  void Draw(Vec2 size, Color background, const std::function<void(Painter&)>& draw);
  Owned<SDL_Texture> Create(int width, int height, int access);
  // A texture being decoded, a band of rows at a time.
  struct Decoding {
    explicit Decoding(const Texture& texture)
        : texture(&texture),
          image(texture.file, {texture.x, texture.y, texture.width, texture.height}) {}

    const Texture* texture;
    PngReader image;
    std::optional<Shrinker> shrinker;
    Resident resident{{nullptr, nullptr}, 0, 0};
    int shrunkWidth = 0, read = 0, written = 0;
    // What the last band took.
    std::chrono::steady_clock::duration band{};
  };
  // At the size that the painter shows it at, or at the file's if that is smaller.
  Resident Load(const Texture& texture, const Painter& painter);
  // At least at `least` of the file's size.
  std::unique_ptr<Decoding> Begin(const Texture& texture, const Painter& painter, float least = 0);
  // Decodes more of it, until it is done (true) or the next band would end after `deadline`.
  bool Continue(Decoding& decoding, std::chrono::steady_clock::time_point deadline);
  // Decodes again a texture that the frame shows larger than it was decoded, or one that the
  // window's frames have long shown much smaller; true once the new one is on show in its place.
  bool Redecode(const Painter& painter);
  // The scale that a resident is decoded at again, if it is to be.
  std::optional<float> Redecoding(const Resident& resident, float need) const;
  static float Need(const Painter& painter, const Painter::Piece& piece, Vec2 size);
  // How large the frame shows each of its textures, as a share of the file's size.
  void MeasureNeeds(const Painter& painter);
  // False if the frame's time for loading ran out first.
  bool LoadMissing(const Painter& painter);
  SDL_Texture* Use(const Texture& texture);
  Overdraw Count(const Painter& painter) const;
  // Of the painter's batches from `from` to `to`, after what `print` already holds.
  uint64_t Fingerprint(const Painter& painter, size_t from, size_t to, uint64_t print) const;
  // Only within `within` (screen pixels, rows down), if it is given.
  void DrawBatches(const Painter& painter, size_t from, size_t to, const Rect* within = nullptr);
  // Brings the kept texture up to date with the painter's steady batches, and lays out where it
  // shows; false if they are to be drawn as they are this frame.
  bool KeepSteady(const Painter& painter);
  void DrawKept();
  // Destroys a texture that has been drawn into, and all that the renderer holds of it.
  void DropTarget(Owned<SDL_Texture>& target);
  // Lets the renderer free what it still holds of the textures destroyed so far.
  void LetGoOfDestroyed();
  void MakeRoom(size_t bytes);

  Video video;
  Owned<SDL_Window> window;
  Owned<SDL_Renderer> renderer;
  bool premultiplied = false;
  // The window is off screen, where nobody sees it.
  bool unseen = false;
  // Starts drawing what has been handed to the renderer; none for SDL's own software renderer.
  void (*startDrawing)() = nullptr;
  // Attaches a texture to the framebuffer bound, or none; none for SDL's own software renderer.
  void (*attachToFramebuffer)(unsigned, unsigned, unsigned, unsigned, int) = nullptr;
  bool handedOver = false;
  int framesShown = 0;
  Owned<SDL_Texture> glyphTexture;
  // Glyphs written since the last batches were drawn: the frame on its way to the screen may still
  // be reading the atlas, and writing it then would wait for that frame.
  struct Glyph {
    int x, y, width, height;
    size_t firstPixel;
  };
  std::vector<Glyph> glyphsToWrite;
  std::vector<uint32_t> glyphPixels;
  void WriteGlyphs();
  // One transparent pixel, and one pixel to draw into.
  Owned<SDL_Texture> blank, scratch;
  uint64_t releasedTextures = 0;
  int framesToLetGo = 0;
  std::unordered_map<const Texture*, Resident> residents;
  std::unordered_map<const Texture*, float> needs;
  std::unique_ptr<Decoding> redecoding;
  bool sceneChanged = false;
  // When the heap's free pages are handed back.
  uint64_t trimAt = 0;
  // A picture waits for all its textures; the window only so long.
  bool inHurry = false, incomplete = false;
  // The window's frame is the same as the last one, and is neither drawn nor shown.
  bool unchanged = false, mustDraw = false;
  uint64_t lastPrint = 0;
  int submits = 0;
  // What the steady batches of the last frame drew, while that was cheaper than drawing them.
  SteadyLayer steady;
  std::vector<SteadyLayer::Piece> steadyPieces;
  Owned<SDL_Texture> kept{nullptr, nullptr};
  Vec2 keptSize;
  uint64_t keptLastUsed = 0;
  std::vector<SDL_Vertex> keptVertices;
  std::vector<int> keptIndices;
  Color clearColor;
  uint64_t frame = 0;
  int drawCalls = 0;
  bool countingOverdraw = false;
  Overdraw overdraw;
};

}  // namespace brumax
