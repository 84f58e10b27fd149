/*
 * Passes the engine's drawing, window events and measurements on to a single device, which static
 * calls reach through `current`. With a window, the constructor opens that device; a headless
 * display opens it at the first call that needs one, and until then counts such as draw calls read
 * zero. Window frames and captures of the frame share one painting routine: the world through the
 * main camera, then the overlay.
 */
#include "engine/render/display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/core/app.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/device.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace brumax {
namespace {

Color Background() { return Camera::Main() ? Camera::Main()->background : Color::Hex(0x000000); }

}  // namespace

// Four bytes a pixel, row by row: in a picture 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 =
// 92. `x` must be below the width, as only the final index is checked.
Color Picture::At(int x, int y) const {
  const uint8_t* pixel = &pixels.at((size_t(y) * width + x) * 4);
  return Color::Hex(pixel[0] << 16 | pixel[1] << 8 | pixel[2], pixel[3] / 255.f);
}

void Picture::Save(const std::string& path) const {
  // The surface borrows the picture's pixels instead of copying them, so they must outlive it.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                         width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Could not write {}: {}", path, SDL_GetError()));
  }
}

Display::Display(std::string windowTitle, int width, int height, bool isHeadless)
    : title(std::move(windowTitle)), headless(isHeadless) {
  // Set before the device is opened, which takes its size from here; the window's actual size then
  // replaces it.
  Screen::size = {width, height};
  Screen::insets = {};
  if (!headless) Screen::size = OpenDevice().WindowSize();
  // Set last, so a device that throws leaves `current` as it was.
  current = this;
}

Display::~Display() { current = nullptr; }

Event<Painter&>& Display::OnOverlay() { return current->overlay; }
Event<const SDL_Event&>& Display::OnEvent() { return current->event; }
int Display::DrawCalls() { return current->device ? current->device->DrawCalls() : 0; }
size_t Display::TextureBytes() { return current->device ? current->device->TextureBytes() : 0; }
size_t Display::GlyphBytes() { return current->device ? current->device->GlyphBytes() : 0; }
int Display::GlyphPixelsMade() {
  return current->device ? current->device->glyphs.PixelsMade() : 0;
}
void Display::CountOverdraw(bool on) { current->OpenDevice().CountOverdraw(on); }
Overdraw Display::LastOverdraw() {
  return current->device ? current->device->LastOverdraw() : Overdraw{};
}

Device& Display::OpenDevice() {
  if (!device)
    device = std::make_unique<Device>(title, Screen::Width(), Screen::Height(), headless);
  return *device;
}

void Display::SetIcon(std::string_view art) {
  current->OpenDevice().SetIcon(fmt::format("art/{}.png", art));
}

void Display::Resize(int width, int height) {
  Screen::size = {width, height};
  // Without a device only the screen size changes, and a device opened later starts at that size.
  if (current->device) current->device->Resize(width, height);
}

void Display::PaintFrame(Painter& painter) {
  if (const Camera* camera = Camera::Main()) {
    painter.view = camera->ToScreen();
    Renderer::DrawWorld(painter);
    DebugLines::Draw(painter);
    // Back to screen pixels for the overlay, which is raised even when there is no camera.
    painter.view = {};
  }
  // The menus and the HUD change less often than the world beneath them.
  painter.BeginSteady();
  current->overlay.Raise(painter);
}

Picture Display::Capture() {
  return Capture(int(Screen::Width()), int(Screen::Height()), Background(), PaintFrame);
}

Picture Display::Capture(int width, int height, Color background,
                         const std::function<void(Painter&)>& draw) {
  return current->OpenDevice().DrawToPicture(width, height, background, draw);
}

void Display::DrawAndWait() {
  Device& device = current->OpenDevice();
  device.DrawToWindow(Background(), PaintFrame);
  device.Present();
  // Presenting only hands the frame over, and no next frame is coming here to show it.
  device.ShowHandedOver();
  device.WaitUntilDrawn();
}

Picture Display::Shown() { return current->OpenDevice().Shown(); }

void Display::PollEvents() {
  if (headless) return;
  for (SDL_Event polled; SDL_PollEvent(&polled);) {
    if (polled.type == SDL_QUIT) App::Quit();
    if (polled.type == SDL_WINDOWEVENT) {
      // Updated before the event is raised, so that listeners already find the new size.
      Screen::size = device->WindowSize();
      const auto change = polled.window.event;
      if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // A frame equal to the last is otherwise skipped, which would leave the window without its
        // picture.
        device->Redraw();
      }
      if (change == SDL_WINDOWEVENT_MINIMIZED) App::SetPaused(true);
      if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) {
        App::SetPaused(false);
      }
    }
    Guarded("Input", [&] { event.Raise(polled); });
  }
}

void Display::Present() {
  if (headless) return;
  device->DrawToWindow(Background(), PaintFrame);
  device->Present();
}

int Display::FramesShown() { return current->device ? current->device->FramesShown() : 0; }

void Display::ShowHandedOver() {
  // Does nothing when no display exists, unlike the other static calls, which need one.
  if (current && current->device) current->device->ShowHandedOver();
}

void Display::DropTextures() {
  if (device) device->DropTextures();
}

}  // namespace brumax
