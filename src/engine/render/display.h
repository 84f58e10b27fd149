// The window and the drawing of a frame. A headless display starts no video at all until a picture
// is asked for, and then draws off screen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/overdraw.h"
#include "engine/render/painter.h"

union SDL_Event;

namespace brumax {

// RGBA bytes, top row first.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;

  // From the top left.
  Color At(int x, int y) const;
  // As a PNG. Throws if the file can't be written.
  void Save(const std::string& path) const;
};

class Display : public Object {
 public:
  // Throws if a window is wanted and there is nowhere to open it.
  Display(std::string title, int width, int height, bool headless);
  ~Display() override;

  // Raised after the world is drawn, with the painter's view set to screen pixels.
  static Event<Painter&>& OnOverlay();
  // Everything that the window system reports.
  static Event<const SDL_Event&>& OnEvent();
  static void Resize(int width, int height);
  // The window shows that drawing as its icon.
  static void SetIcon(std::string_view art);

  // The frame as it stands.
  static Picture Capture();
  // A picture of any size, of whatever `draw` paints.
  static Picture Capture(int width, int height, Color background,
                         const std::function<void(Painter&)>& draw);
  // Draws the frame even when headless, and returns once its pixels are finished.
  static void DrawAndWait();
  // What the window shows.
  static Picture Shown();
  // Of the last frame or picture.
  static int DrawCalls();
  // By the window so far.
  static int FramesShown();
  static size_t TextureBytes();
  // Of the glyph atlas's texture.
  static size_t GlyphBytes();
  // The pixels of the glyphs that the last frame made, as the glyph atlas counts them.
  static int GlyphPixelsMade();
  // From now on each frame counts how often its pixels are written, which takes a while.
  static void CountOverdraw(bool on);
  static Overdraw LastOverdraw();

  // The engine's steps. Neither does anything when headless. A frame presented is shown once the
  // next frame's own work is done, when that frame is drawn, unless it is shown before.
  void PollEvents();
  void Present();
  static void ShowHandedOver();
  // Has the next frame free every texture that it doesn't show, before it loads any.
  void DropTextures();

 private:
  Device& OpenDevice();
  static void PaintFrame(Painter& painter);

  static inline Display* current = nullptr;

  std::string title;
  bool headless;
  std::unique_ptr<Device> device;
  Event<Painter&> overlay;
  Event<const SDL_Event&> event;
};

}  // namespace brumax
